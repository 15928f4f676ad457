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

inline const QColor highlightBlue{0x00, 0x00, 0xFF};

// A row number is navy as laid out and black once its highlight has moved on.
inline QColor numberColour(const ExamRow &row)
{
    switch (row.look) {
    case RowLook::AsLaidOut: return {0x00, 0x00, 0x40};
    case RowLook::Highlighted: return highlightBlue;
    case RowLook::Unhighlighted: break;
    }
    return Qt::black;
}

// The marking reveals a question in red, whatever its highlight.
inline QColor questionColour(const ExamRow &row)
{
    if (row.revealed)
        return wrongRed;
    return row.look == RowLook::Highlighted ? highlightBlue : QColor(Qt::black);
}

// The key the marking puts back is written in white.
inline QColor answerTextColour(const ExamRow &row)
{
    return row.revealed ? QColor(Qt::white) : QColor(Qt::black);
}

} // namespace exam
