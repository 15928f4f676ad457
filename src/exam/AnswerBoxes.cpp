// The answer boxes: entering a row, moving with the keys, keeping solved answers locked.
#include "Form2.h"

void Form2::Text1_Change(int) {}
void Form2::Text1_Click(int) {}
void Form2::Text1_KeyDown(int, int, int) {}
void Form2::HighlightRow(int) {}
bool Form2::eventFilter(QObject *watched, QEvent *event) { return QWidget::eventFilter(watched, event); }
void Form2::wireRow(int) {}
