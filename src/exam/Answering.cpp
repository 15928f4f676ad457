// Checking an answer against its key and keeping the running mark.
#include "Form2.h"

void Form2::CheckAnswer() {}
void Form2::RightAnswer() {}
void Form2::WrongAnswer() {}
