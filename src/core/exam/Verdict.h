// What the check last said of a row's answer: kept as exam state, so that it can be told, not only painted.
#pragma once

namespace exam {

enum class Verdict {
    NotJudged,
    Right,
    Wrong,
};

} // namespace exam
