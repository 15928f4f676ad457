// The countdown clock and the progress animation.
#include "Form2.h"

void Form2::Timer1_Timer() {}
void Form2::Timer2_Timer() {}
