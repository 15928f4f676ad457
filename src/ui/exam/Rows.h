// Reaching the members of a sheet row, and the colours the model's verdicts and inks take.
#pragma once

#include "core/exam/ExamModel.h"
#include "core/platform/RuntimeError.h"

#include <QColor>

#include <array>
#include <cstddef>

namespace exam {

// A row that has no controls is a run-time error, as a missing member of an indexed
// control family would be.
template <typename Control, std::size_t Size>
Control *rowMember(const std::array<Control *, Size> &family, int row)
{
    if (row < 0 || std::size_t(row) >= Size || !family[std::size_t(row)])
        throw platform::RuntimeError(platform::RuntimeError::InvalidIndex, QString::number(row));
    return family[std::size_t(row)];
}

// The property that tells which row a control shows now.
inline constexpr const char *rowProperty = "tavelinRow";

inline const QColor notJudgedPink{0xFF, 0xC0, 0xFF};
inline const QColor solvedGreen{0x00, 0xFF, 0x00};
inline const QColor wrongRed{0xFF, 0x00, 0x00};

inline QColor verdictColour(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Right: return solvedGreen;
    case Verdict::Wrong: return wrongRed;
    case Verdict::NotJudged: break;
    }
    return notJudgedPink;
}

inline QColor inkColour(Ink ink)
{
    switch (ink) {
    case Ink::Navy: return {0x00, 0x00, 0x40};
    case Ink::Blue: return {0x00, 0x00, 0xFF};
    case Ink::Red: return {0xFF, 0x00, 0x00};
    case Ink::White: return {0xFF, 0xFF, 0xFF};
    case Ink::Black: break;
    }
    return {0x00, 0x00, 0x00};
}

} // namespace exam
