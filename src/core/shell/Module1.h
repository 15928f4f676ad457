// The three settings the set-up window hands to the exam sheet; one copy for the whole program.
#pragma once

#include <QString>

#include <cstdint>

namespace shell {

struct Module1
{
    std::int16_t examMinutes = 0;
    QString questionGroup;
    std::int32_t questionCount = 0;
};

} // namespace shell
