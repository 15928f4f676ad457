// What the model's tests and the sheet's tests share: the bank of numbered questions they
// run on, the cues by name, the colours a row is painted in, and a clock run to its end.
#pragma once

#include "FakeServices.h"
#include "core/platform/Cues.h"

#include <QColor>
#include <QStringList>

namespace testing {

// Row r holds the question file number r: banner "Banner 0r", question "Question 0r?",
// key "A0r" (rows 10 and on without the zero).
struct NumberedBank
{
    static QString key(int row) { return QStringLiteral("A%1").arg(row, 2, 10, QLatin1Char('0')); }
    static QString banner(int row) { return QStringLiteral("Banner %1").arg(row, 2, 10, QLatin1Char('0')); }
    static QString question(int row) { return QStringLiteral("Question %1?").arg(row, 2, 10, QLatin1Char('0')); }
};

// The cues played so far, by file name, oldest first.
inline QStringList cueNames(const RecordingCues &cues)
{
    QStringList names;
    for (platform::Cue cue : cues.played)
        names.append(platform::cuePath(cue).section(QLatin1Char('\\'), -1).chopped(4));
    return names;
}

// Ticks the clock while the exam runs, up to more ticks than any clock holds seconds.
template <typename Tick, typename Running>
void runClockOut(Tick &&tick, Running &&running)
{
    for (int ticks = 0; ticks < 100000 && running(); ++ticks)
        tick();
}

inline const QColor pink{0xFF, 0xC0, 0xFF};
inline const QColor green{0x00, 0xFF, 0x00};
inline const QColor red{0xFF, 0x00, 0x00};
inline const QColor blue{0x00, 0x00, 0xFF};
inline const QColor navy{0x00, 0x00, 0x40};
inline const QColor black{0x00, 0x00, 0x00};
inline const QColor white{0xFF, 0xFF, 0xFF};

} // namespace testing
