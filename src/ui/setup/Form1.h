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
}

class Form1 : public QWidget
{
    Q_OBJECT

public:
    Form1(shell::Module1 &module1, platform::Services &services);

    void Form_Load();
    void FillGroupList();
    void List1_Click();
    void Combo1_Click();
    void Combo2_Click();
    void Command1_Click();
    void Form_Unload();
    // The sheet was drawn for the number of questions chosen; a later choice could only
    // name rows that were never drawn.
    void lockQuestionCount();

    // Where each entry of List1 keeps the bytes of its folder's name.
    static constexpr int groupFolderRole = Qt::UserRole;

    QLabel *Label2 = nullptr;
    QListWidget *List1 = nullptr;
    std::array<QLabel *, 3> Label1{};
    QComboBox *Combo1 = nullptr;
    QComboBox *Combo2 = nullptr;
    QPushButton *Command1 = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

Q_SIGNALS:
    // "ACEPTAR" was pressed and its cue started: the exam sheet is due.
    void accepted();

private:
    void ReadConfigList(QComboBox *combo, QStringView relativePath);

    shell::Module1 &m_module1;
    platform::Services &m_services;
};
