// The final marking: freezing the sheet, revealing the rows not answered right, the grade line.
#include "Form2.h"

void Form2::Command4_Click() {}
void Form2::MarkExam() {}
void Form2::MarkExamTimeUp() {}
