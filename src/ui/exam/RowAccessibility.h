// What a screen reader hears of the exam sheet: each row's boxes, its verdict, the clock and the marking.
#pragma once

#include "core/exam/Verdict.h"

#include <QString>

class QLabel;
class QWidget;

namespace exam {

// Names a row's two boxes by its number and describes them by its question; a judged answer
// box begins its description with the verdict, and a box the marking filled says so.
// Raises the description's change only when it changed.
void describeRow(QWidget *questionBox, QWidget *answerBox, int row, const QString &questionText, Verdict verdict,
                 bool revealed = false);

// Speaks the verdict of a row as the student leaves it ("Respuesta 2: correcta").
void announceVerdict(QWidget *window, int row, Verdict verdict);

// "Tiempo restante: 9 minutos 58 segundos", for the figures the clock shows as 9 : 58.
QString spokenTimeLeft(int seconds);
void describeClock(QLabel *clock, int seconds);
void describeExamLength(QLabel *length, int minutes);

} // namespace exam
