// The random numbers behind the question draw.
#pragma once

namespace platform {

class RandomSource
{
public:
    virtual ~RandomSource() = default;
    virtual void seedFromClock() = 0;
    // Uniform, at least 0 and below 1, in single precision.
    virtual float next() = 0;
};

} // namespace platform
