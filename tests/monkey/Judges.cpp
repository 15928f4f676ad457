/*
 * Judges an exam sheet after a monkey action, returning a failure text or nothing when all holds.
 * judgeCount checks each answer box in sight against its row's verdict, then the count label
 * against the model's total of right rows. markedSheet snapshots a marked sheet's rows and labels
 * from the model; judgeMarkedSheet takes a fresh snapshot after the action and compares it with
 * the earlier one and with the boxes in sight. Rows are numbered from 1, so the snapshot lists are
 * read at r - 1.
 */
#include "Judges.h"

#include "Probe.h"
#include "ui/exam/ExamSheet.h"
#include "ui/exam/RowPool.h"
#include "ui/platform/BoundedText.h"
#include "ui/platform/Widgets.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace monkey {
namespace {

// Worked out once: the colour a Right verdict paints, against which every box's colour is
// compared.
const QColor green = exam::verdictColour(exam::Verdict::Right);

} // namespace

// The sheet makes controls only for the rows in sight, so what the screen shows is judged
// on those rows, and the rest of the sheet through the model the view paints from.
std::optional<QString> judgeCount(const exam::ExamSheet &form)
{
    int rights = 0;
    for (int r = 1; r <= form.model().rowCount(); ++r) {
        const bool right = form.model().row(r).verdict == exam::Verdict::Right;
        rights += right ? 1 : 0;
        const QLineEdit *box = testing::answerBox(form, r);
        // A row out of sight has no box, so only its verdict counts toward the total.
        if (box && (platform::boxColour(box) == green) != right)
            return QStringLiteral("row %1 is %2green on screen against its verdict").arg(r).arg(right ? "not " : "");
    }
    const QString shown = testing::control<QLabel>(form, "countLabel")->text();
    // No right rows means an empty label, not "0"; three right rows mean "3".
    const QString expected = rights == 0 ? QString() : QString::number(rights);
    if (shown == expected)
        return std::nullopt;
    return QStringLiteral("the count shows \"%1\" with %2 rows answered right").arg(shown).arg(rights);
}

std::optional<MarkedSheet> markedSheet(const exam::ExamSheet &form)
{
    // An unmarked sheet gives no snapshot, which judgeMarkedSheet reports as the sheet having
    // taken input again.
    if (!form.model().marked())
        return std::nullopt;
    MarkedSheet sheet;
    for (int r = 1; r <= form.model().rowCount(); ++r) {
        const exam::ExamRow &row = form.model().row(r);
        sheet.answers.append(row.typed);
        sheet.boxColours.push_back(exam::verdictColour(row.verdict));
        sheet.questions.append(row.question);
    }
    sheet.banner = testing::control<QLabel>(form, "bannerLabel")->text();
    sheet.count = testing::control<QLabel>(form, "countLabel")->text();
    return sheet;
}

std::optional<QString> judgeMarkedSheet(const exam::ExamSheet &form, const MarkedSheet &before, bool markedAgain)
{
    const std::optional<MarkedSheet> now = markedSheet(form);
    if (!now)
        return QStringLiteral("a marked sheet took input again");
    for (int r = 1; r <= form.model().rowCount(); ++r) {
        const std::size_t i = std::size_t(r);
        const QLineEdit *box = testing::answerBox(form, i);
        if (box && !box->isReadOnly())
            return QStringLiteral("the answer box of row %1 of a marked sheet can be written in").arg(r);
        // A box in sight must show the text and colour of its own row in the model.
        if (box && (box->text() != now->answers[r - 1] || platform::boxColour(box) != now->boxColours[i - 1]))
            return QStringLiteral("the answer box of row %1 shows other than its row").arg(r);
        if (now->answers[r - 1] != before.answers[r - 1] || now->boxColours[i - 1] != before.boxColours[i - 1])
            return QStringLiteral("the answer box of row %1 of a marked sheet changed").arg(r);
        // A second marking appends the expected answer to every row not answered right.
        const bool suffixed = markedAgain && now->questions[r - 1].startsWith(before.questions[r - 1]);
        // A question may differ only by growing from its old text, and only when a confirmation
        // box was asked during the action.
        if (now->questions[r - 1] != before.questions[r - 1] && !suffixed)
            return QStringLiteral("the question of row %1 of a marked sheet changed").arg(r);
        const QPlainTextEdit *question = testing::questionBox(form, i);
        if (question && platform::questionText(question) != now->questions[r - 1])
            return QStringLiteral("the question box of row %1 shows other than its row").arg(r);
    }
    if (now->banner != before.banner || now->count != before.count)
        return QStringLiteral("the grade of a marked sheet changed");
    return std::nullopt;
}

std::optional<QString> judgePace(const char *action, std::chrono::nanoseconds took)
{
    // Exactly 2000 ms still passes; 2500 ms gives "a click took 2500 ms".
    if (took <= slowestAction)
        return std::nullopt;
    return QStringLiteral("a %1 took %2 ms")
        .arg(QLatin1String(action))
        .arg(std::chrono::duration_cast<std::chrono::milliseconds>(took).count());
}

} // namespace monkey
