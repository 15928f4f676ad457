// Leaving the program from the exam sheet.
#include "Form2.h"

#include <QCloseEvent>

void Form2::Command3_Click() {}
void Form2::closeEvent(QCloseEvent *event) { QWidget::closeEvent(event); }
