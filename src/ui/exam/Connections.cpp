// Which handler each control of the exam sheet's own layout reaches.
#include "ui/exam/Form2.h"

#include "ui/exam/RowAccessibility.h"
#include "ui/exam/Rows.h"
#include "ui/platform/Accessibility.h"
#include "ui/platform/ErrorPolicy.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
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
    // Keys no control of the sheet uses: the time left, spoken wherever the focus is.
    auto *timeLeft = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_T), this);
    connect(timeLeft, &QShortcut::activated, this, &Form2::tellTimeLeft);
}

void Form2::tellTimeLeft()
{
    switch (model.state()) {
    case exam::ExamState::NotStarted: platform::announce(this, Label8[0]->accessibleName()); break;
    case exam::ExamState::Running:
        // Before the clock's first tick it shows nothing: the whole exam is left.
        platform::announce(this,
                           exam::spokenTimeLeft(model.clockText.isEmpty() ? model.secondsLeft : model.clockSeconds));
        break;
    case exam::ExamState::Marked: platform::announce(this, QStringLiteral("Examen corregido")); break;
    }
}

void Form2::keyPressEvent(QKeyEvent *event)
{
    const bool toRows = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Down;
    // Keys an answer box leaves unused come up here too: only the sheet's own count.
    const QWidget *focus = QApplication::focusWidget();
    const bool onSheet = !focus || focus == this;
    if (!toRows || !onSheet || model.state() == exam::ExamState::NotStarted || model.rowCount() < 1) {
        QWidget::keyPressEvent(event);
        return;
    }
    platform::untrapped(m_services, [&] {
        // As a click into row 1 would: the focus first, then the row entered.
        syncRows(1);
        exam::rowMember(Text1, 1)->setFocus(Qt::OtherFocusReason);
        if (!model.marked())
            Text1_Click(1);
    });
}
