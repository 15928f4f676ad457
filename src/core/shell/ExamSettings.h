// The three choices the set-up window hands to the exam sheet; one copy for the whole program.
#pragma once

#include <QByteArray>

#include <cstdint>

namespace shell {

struct ExamSettings
{
    std::int16_t examMinutes = 0;
    // The group folder's own name, its bytes as the file system holds them: two folders
    // may show the same text and still be two groups.
    QByteArray questionGroup;
    std::int32_t questionCount = 0;
};

} // namespace shell
