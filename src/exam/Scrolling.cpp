// The scroll buttons beside the sheet.
#include "Form2.h"

void Form2::Command2_Click(int) {}
