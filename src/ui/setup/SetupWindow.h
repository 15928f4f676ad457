// The set-up window: question group, exam length and number of questions.
#pragma once

#include <QWidget>

class QComboBox;
class QListWidget;
class QPushButton;

namespace platform {
struct Services;
}

namespace shell {
struct ExamSettings;
}

namespace setup {

// Each choice sets its setting at once; none of its handlers traps an error, so a
// failure ends the program.
class SetupWindow : public QWidget
{
    Q_OBJECT

public:
    SetupWindow(shell::ExamSettings &settings, platform::Services &services);

    // Centres the window, lists the groups and selects the first, fills both lists and
    // sets all three settings from their first entries.
    void load();
    // The sheet was drawn for the number of questions chosen; a later choice could only
    // name rows that were never drawn.
    void lockQuestionCount();

    // Where each entry of the group list keeps the bytes of its folder's name.
    static constexpr int groupFolderRole = Qt::UserRole;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

Q_SIGNALS:
    // "ACEPTAR" was pressed and its cue started: the exam sheet is due.
    void accepted();

private:
    void fillGroupList();
    void readConfigList(QComboBox *combo, QStringView relativePath);
    void chooseGroup();
    void chooseMinutes();
    void chooseQuestionCount();
    void accept();

    shell::ExamSettings &m_settings;
    platform::Services &m_services;
    QListWidget *m_groupList = nullptr;
    QComboBox *m_minutesCombo = nullptr;
    QComboBox *m_countCombo = nullptr;
    QPushButton *m_acceptButton = nullptr;
};

} // namespace setup
