#include "Judges.h"

#include "ui/exam/Form2.h"
#include "ui/platform/BoundedText.h"
#include "ui/platform/Widgets.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace monkey {
namespace {

const QColor green(0x00, 0xFF, 0x00);

} // namespace

std::optional<QString> judgeCount(const Form2 &form)
{
    int greens = 0;
    for (int r = 1; r <= form.rowsBuilt; ++r) {
        if (platform::boxColour(form.Text1[std::size_t(r)]) == green)
            ++greens;
    }
    const QString shown = form.Label9[0]->text();
    const QString expected = greens == 0 ? QString() : QString::number(greens);
    if (shown == expected)
        return std::nullopt;
    return QStringLiteral("the count shows \"%1\" with %2 green rows").arg(shown).arg(greens);
}

std::optional<MarkedSheet> markedSheet(const Form2 &form)
{
    // Marked: the rows were built and the sheet no longer takes input.
    if (!form.Command1->isHidden() || form.Picture2->isEnabled())
        return std::nullopt;
    MarkedSheet sheet;
    for (int r = 1; r <= form.rowsBuilt; ++r) {
        sheet.answers.append(form.Text1[std::size_t(r)]->text());
        sheet.boxColours.push_back(platform::boxColour(form.Text1[std::size_t(r)]));
        sheet.questions.append(platform::questionText(form.Text2[std::size_t(r)]));
    }
    sheet.banner = form.Label3->text();
    sheet.count = form.Label9[0]->text();
    return sheet;
}

std::optional<QString> judgeMarkedSheet(const Form2 &form, const MarkedSheet &before, bool markedAgain)
{
    const std::optional<MarkedSheet> now = markedSheet(form);
    if (!now)
        return QStringLiteral("a marked sheet took input again");
    for (int r = 1; r <= form.rowsBuilt; ++r) {
        const std::size_t i = std::size_t(r);
        if (form.Text1[i]->isEnabled())
            return QStringLiteral("the answer box of row %1 of a marked sheet is enabled").arg(r);
        if (now->answers[r - 1] != before.answers[r - 1] || now->boxColours[i - 1] != before.boxColours[i - 1])
            return QStringLiteral("the answer box of row %1 of a marked sheet changed").arg(r);
        // A second marking appends the expected answer to every row not answered right.
        const bool suffixed = markedAgain && now->questions[r - 1].startsWith(before.questions[r - 1]);
        if (now->questions[r - 1] != before.questions[r - 1] && !suffixed)
            return QStringLiteral("the question of row %1 of a marked sheet changed").arg(r);
    }
    if (now->banner != before.banner || now->count != before.count)
        return QStringLiteral("the grade of a marked sheet changed");
    return std::nullopt;
}

std::optional<QString> judgePace(const char *action, std::chrono::nanoseconds took)
{
    if (took <= slowestAction)
        return std::nullopt;
    return QStringLiteral("a %1 took %2 ms")
        .arg(QLatin1String(action))
        .arg(std::chrono::duration_cast<std::chrono::milliseconds>(took).count());
}

} // namespace monkey
