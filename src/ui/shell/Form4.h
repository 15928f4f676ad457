// The splash window: title, credits and the button that opens the set-up window.
#pragma once

#include <QWidget>

#include <array>

class QLabel;
class QPushButton;

namespace platform {
struct Services;
}

class Form4 : public QWidget
{
    Q_OBJECT

public:
    explicit Form4(platform::Services &services);

    void Form_Load();
    void Command1_Click();

    QLabel *Picture = nullptr;
    std::array<QLabel *, 7> Label1{};
    QPushButton *Command1 = nullptr;

Q_SIGNALS:
    // "CONTINUAR" was pressed and its cue started: the set-up window is due.
    void continued();

private:
    platform::Services &m_services;
};
