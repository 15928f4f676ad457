// What the monkey judges after each action, apart from how it acts, so that it can follow the sheet as it changes.
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>
#include <vector>

namespace exam {
class ExamSheet;
}

namespace monkey {

// An action that takes longer than this is a stall the student would notice.
constexpr std::chrono::milliseconds slowestAction{2000};

// What a marked sheet shows: the rows, the banner and the count.
struct MarkedSheet
{
    QStringList answers;
    std::vector<QColor> boxColours;
    QStringList questions;
    QString banner;
    QString count;
};

// The count beside "Aciertos" is the number of green answer boxes (empty while none is).
std::optional<QString> judgeCount(const exam::ExamSheet &form);

// A marked sheet takes no input: every answer box is read-only (the keys go from row to row), and
// nothing on the sheet changes, except by a confirmed marking, which may add a suffix.
std::optional<MarkedSheet> markedSheet(const exam::ExamSheet &form);
std::optional<QString> judgeMarkedSheet(const exam::ExamSheet &form, const MarkedSheet &before, bool markedAgain);

std::optional<QString> judgePace(const char *action, std::chrono::nanoseconds took);

} // namespace monkey
