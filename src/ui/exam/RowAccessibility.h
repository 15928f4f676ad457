// What a screen reader hears of the exam sheet: each row's boxes, its verdict, the clock and the marking.
#pragma once

#include "core/exam/Verdict.h"

#include <QString>

class QLabel;
class QWidget;

namespace exam {

struct ExamRow;

// Names a row's two boxes by its number and describes them by its question and its banner; a
// judged answer box begins its description with the verdict, and on the marked sheet it adds
// what the student wrote and, where that was not right, the answer expected. Raises the
// description's change only when it changed.
void describeRow(QWidget *questionEdit, QWidget *answerEdit, int row, const ExamRow &state, bool marked);

// Speaks the verdict of a row as the student leaves it ("Respuesta 2: correcta").
void announceVerdict(QWidget *window, int row, Verdict verdict);

// "Tiempo restante: 9 minutos 58 segundos", for the figures the clock shows as 9 : 58.
QString spokenTimeLeft(int seconds);
// The warning due when the clock shows `seconds`: at 5 minutes and at 1 minute left; else empty.
QString spokenWarning(int seconds);
QString spokenExamBegun(int questions, int minutes);
// The marking: how it came, the count and the mark; the count and the mark as the top bar shows them.
QString spokenMarking(bool timeUp, const QString &count, int questions, const QString &mark);
void describeClock(QLabel *clock, int seconds);
void describeExamLength(QLabel *length, int minutes);

} // namespace exam
