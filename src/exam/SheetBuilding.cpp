// "Inicio": reading the drawn question files and laying out the rows.
#include "Form2.h"

void Form2::Command1_Click()
{
}

void Form2::makeRow(int)
{
}
