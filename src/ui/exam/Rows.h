// Reaching the members of a sheet row, and the colours an answer box takes.
#pragma once

#include "core/platform/RuntimeError.h"

#include <QColor>

#include <array>
#include <cstddef>

namespace exam {

// A row that was never built is a run-time error, as a missing member of an indexed
// control family would be.
template <typename Control, std::size_t Size>
Control *rowMember(const std::array<Control *, Size> &family, int row)
{
    if (row < 0 || std::size_t(row) >= Size || !family[std::size_t(row)])
        throw platform::RuntimeError(platform::RuntimeError::InvalidIndex, QString::number(row));
    return family[std::size_t(row)];
}

// This exact green is what marks a row as solved; the answer boxes test for it.
inline const QColor solvedGreen{0x00, 0xFF, 0x00};
inline const QColor wrongRed{0xFF, 0x00, 0x00};

} // namespace exam
