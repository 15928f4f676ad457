// The random draw of the questions.
#include "Form2.h"

void Form2::DrawQuestions()
{
}
