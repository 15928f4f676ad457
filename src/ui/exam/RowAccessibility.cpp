#include "ui/exam/RowAccessibility.h"

#include "core/exam/ExamRow.h"
#include "ui/platform/Accessibility.h"

#include <QLabel>
#include <QWidget>

namespace exam {

namespace {

// What the student left in a box that was never filled in: the placeholder or nothing.
bool unanswered(const QString &answered)
{
    return answered.isEmpty() || answered == QStringLiteral("?");
}

QString verdictWord(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Right: return QStringLiteral("correcta");
    case Verdict::Wrong: return QStringLiteral("incorrecta");
    case Verdict::NotJudged: break;
    }
    return QString();
}

// A revealed row was never right: wrong, or left without an answer, or written and never checked.
QString revealedWord(const ExamRow &state)
{
    if (state.verdict != Verdict::NotJudged)
        return verdictWord(state.verdict);
    return unanswered(state.answered) ? QStringLiteral("sin responder") : QStringLiteral("sin comprobar");
}

void setName(QWidget *widget, const QString &name)
{
    if (widget->accessibleName() != name)
        widget->setAccessibleName(name);
}

// A screen reader speaks a new description of the control it is on. The toolkit raises the
// change itself: raised again, it would be one more event in the marking's burst.
void setDescription(QWidget *widget, const QString &description)
{
    if (widget->accessibleDescription() == description)
        return;
    widget->setAccessibleDescription(description);
    platform::toldScreenReader(widget, QAccessible::DescriptionChanged);
}

QString count(int n, const QString &one, const QString &many)
{
    return QString::number(n) + u' ' + (n == 1 ? one : many);
}

QString minutes(int n)
{
    return count(n, QStringLiteral("minuto"), QStringLiteral("minutos"));
}

} // namespace

void describeRow(QWidget *questionEdit, QWidget *answerEdit, int row, const ExamRow &state, bool marked)
{
    const QString question = state.revealed ? state.asked : state.question;
    setName(questionEdit, QStringLiteral("Pregunta ") + QString::number(row));
    setDescription(questionEdit, question);
    setName(answerEdit, QStringLiteral("Respuesta ") + QString::number(row));
    QString said = question;
    if (!state.banner.isEmpty())
        said += QStringLiteral(" Tema: ") + state.banner + u'.';
    if (state.revealed) {
        said = revealedWord(state) + QStringLiteral(". ") + said;
        if (!unanswered(state.answered))
            said += QStringLiteral(" Tu respuesta: ") + state.answered + u'.';
        said += QStringLiteral(" Respuesta esperada: ") + state.key + u'.';
    } else if (state.verdict != Verdict::NotJudged) {
        said = verdictWord(state.verdict) + QStringLiteral(". ") + said;
        // Spelled out: the box's text is read only up to its last letter on this desktop.
        if (marked)
            said += QStringLiteral(" Tu respuesta: ") + state.typed + u'.';
    }
    setDescription(answerEdit, said);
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
    return QStringLiteral("Tiempo restante: ") + minutes(seconds / 60) + u' '
        + count(seconds % 60, QStringLiteral("segundo"), QStringLiteral("segundos"));
}

QString spokenWarning(int seconds)
{
    if (seconds == 5 * 60)
        return QStringLiteral("Quedan 5 minutos");
    if (seconds == 60)
        return QStringLiteral("Queda 1 minuto");
    return QString();
}

QString spokenExamBegun(int questions, int minutesLong)
{
    return QStringLiteral("Examen comenzado: ")
        + count(questions, QStringLiteral("pregunta"), QStringLiteral("preguntas")) + QStringLiteral(", ")
        + minutes(minutesLong) + QStringLiteral(". Intro lleva a la pregunta 1");
}

QString spokenMarking(bool timeUp, const QString &countShown, int questions, const QString &mark)
{
    return (timeUp ? QStringLiteral("Tiempo agotado. ") : QString()) + QStringLiteral("Examen corregido. Aciertos: ")
        + (countShown.isEmpty() ? QStringLiteral("0") : countShown) + QStringLiteral(" de ")
        + QString::number(questions) + QStringLiteral(". NOTA : ") + (mark.isEmpty() ? QStringLiteral("0") : mark);
}

void describeClock(QLabel *clock, int seconds)
{
    clock->setAccessibleName(spokenTimeLeft(seconds));
}

void describeExamLength(QLabel *length, int minutesLong)
{
    length->setAccessibleName(QStringLiteral("Duración del examen: ") + minutes(minutesLong));
}

} // namespace exam
