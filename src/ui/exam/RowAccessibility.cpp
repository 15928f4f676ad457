#include "ui/exam/RowAccessibility.h"

#include "ui/platform/Accessibility.h"

#include <QLabel>
#include <QWidget>

namespace exam {

namespace {

QString verdictWord(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Right: return QStringLiteral("correcta");
    case Verdict::Wrong: return QStringLiteral("incorrecta");
    case Verdict::NotJudged: break;
    }
    return QString();
}

void setName(QWidget *widget, const QString &name)
{
    if (widget->accessibleName() != name)
        widget->setAccessibleName(name);
}

// A screen reader speaks a new description of the control it is on.
void setDescription(QWidget *widget, const QString &description)
{
    if (widget->accessibleDescription() == description)
        return;
    widget->setAccessibleDescription(description);
    platform::tellScreenReader(widget, QAccessible::DescriptionChanged);
}

QString count(int n, const QString &one, const QString &many)
{
    return QString::number(n) + u' ' + (n == 1 ? one : many);
}

} // namespace

void describeRow(QWidget *questionBox, QWidget *answerBox, int row, const QString &questionText, Verdict verdict,
                 bool revealed)
{
    setName(questionBox, QStringLiteral("Pregunta ") + QString::number(row));
    setDescription(questionBox, questionText);
    setName(answerBox, QStringLiteral("Respuesta ") + QString::number(row));
    QString said = verdictWord(verdict);
    if (revealed)
        said
            = (said.isEmpty() ? QStringLiteral("sin responder") : said) + QStringLiteral(", con la respuesta esperada");
    setDescription(answerBox, said.isEmpty() ? questionText : said + QStringLiteral(". ") + questionText);
}

void announceVerdict(QWidget *window, int row, Verdict verdict)
{
    // Row 0 is the hidden template: a check of it changes nothing the student can see.
    if (row < 1 || verdict == Verdict::NotJudged)
        return;
    platform::announce(
        window, QStringLiteral("Respuesta ") + QString::number(row) + QStringLiteral(": ") + verdictWord(verdict));
}

QString spokenTimeLeft(int seconds)
{
    return QStringLiteral("Tiempo restante: ")
        + count(seconds / 60, QStringLiteral("minuto"), QStringLiteral("minutos")) + u' '
        + count(seconds % 60, QStringLiteral("segundo"), QStringLiteral("segundos"));
}

void describeClock(QLabel *clock, int seconds)
{
    clock->setAccessibleName(spokenTimeLeft(seconds));
}

void describeExamLength(QLabel *length, int minutes)
{
    length->setAccessibleName(QStringLiteral("Duración del examen: ")
                              + count(minutes, QStringLiteral("minuto"), QStringLiteral("minutos")));
}

} // namespace exam
