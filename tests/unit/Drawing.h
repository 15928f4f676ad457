// Scripts for the fake random source that make the question draw pick chosen files.
#pragma once

#include <vector>

namespace testing {

// Random numbers that make the draw pick these list positions, in this order, from a
// list of `files`: each lands in the middle of its position's share of [0, 1).
inline std::vector<float> drawing(const std::vector<int> &positions, int files)
{
    std::vector<float> script;
    for (int position : positions)
        script.push_back((float(position) + 0.5f) / float(files));
    return script;
}

// Positions 0, 1, ... count - 1.
inline std::vector<int> inOrder(int count)
{
    std::vector<int> positions;
    for (int i = 0; i < count; ++i)
        positions.push_back(i);
    return positions;
}

} // namespace testing
