// The splash window: title, credits and the button that opens the set-up window.
#pragma once

#include <QWidget>

#include <array>

class QLabel;
class QPushButton;

namespace platform {
struct Services;
}

namespace shell {
class WindowFlow;
}

class Form4 : public QWidget
{
public:
    Form4(shell::WindowFlow &flow, platform::Services &services);

    void Form_Load();
    void Command1_Click();

    QLabel *Picture = nullptr;
    std::array<QLabel *, 7> Label1{};
    QPushButton *Command1 = nullptr;

private:
    shell::WindowFlow &m_flow;
    platform::Services &m_services;
};
