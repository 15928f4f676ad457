// The set-up window: question group, exam length and number of questions.
#pragma once

#include <QWidget>

#include <array>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace platform {
struct Services;
}

namespace shell {
struct Module1;
class WindowFlow;
}

class Form1 : public QWidget
{
public:
    // Flow, settings and services are held by reference, so all three must outlive the window.
    Form1(shell::WindowFlow &flow, shell::Module1 &module1, platform::Services &services);

    void Form_Load();
    void FillGroupList();
    void List1_Click();
    void Combo1_Click();
    void Combo2_Click();
    void Command1_Click();
    void Form_Unload();

    QLabel *Label2 = nullptr;
    QListWidget *List1 = nullptr;
    std::array<QLabel *, 3> Label1{};
    QComboBox *Combo1 = nullptr;
    QComboBox *Combo2 = nullptr;
    QPushButton *Command1 = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // The path is given relative to somewhere, and the list read from it fills the given combo.
    void ReadConfigList(QComboBox *combo, QStringView relativePath);

    shell::WindowFlow &m_flow;
    // The same Module1 is handed by WindowFlow to the exam sheet, so the choices stored here are
    // the ones the exam sheet reads.
    shell::Module1 &m_module1;
    platform::Services &m_services;
};
