// Loading the exam sheet: placing it, resetting the exam state, the clock figures and the top mark.
#include "Form2.h"

void Form2::Form_Load()
{
}
