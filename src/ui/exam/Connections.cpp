// Which handler each control of the exam sheet's own layout reaches.
#include "ui/exam/Form2.h"

#include <QPushButton>
#include <QTimer>

void Form2::connectHandlers()
{
    connect(Command1, &QPushButton::clicked, this, &Form2::Command1_Click);
    connect(Command2[0], &QPushButton::clicked, this, [this] { Command2_Click(0); });
    connect(Command2[1], &QPushButton::clicked, this, [this] { Command2_Click(1); });
    connect(Command3, &QPushButton::clicked, this, &Form2::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form2::Command4_Click);
    connect(Timer1, &QTimer::timeout, this, &Form2::Timer1_Timer);
    connect(Timer2, &QTimer::timeout, this, &Form2::Timer2_Timer);
}
