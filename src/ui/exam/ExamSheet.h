// The exam sheet: the rows of drawn questions, the clock, the running mark and the final marking.
#pragma once

#include "core/exam/ExamModel.h"
#include "core/platform/FileList.h"

#include <QHash>
#include <QString>
#include <QWidget>

class QFrame;
class QKeyEvent;
class QLabel;
class QPushButton;
class QTimer;

namespace platform {
class AnimatedPicture;
struct Services;
} // namespace platform

namespace shell {
struct ExamSettings;
}

namespace testing {
class ExamModelAccess;
}

namespace exam {

class RowPool;

// A view of the exam model: what the student and the clock do goes to the model, and what
// it says changed is painted. A row's controls exist only while the row is in sight or
// holds the focus.
class ExamSheet : public QWidget
{
    // A class of its own, so that the sheet can read as a window to a screen reader.
    Q_OBJECT

public:
    ExamSheet(shell::ExamSettings &settings, platform::Services &services);
    ~ExamSheet() override;

    // Places the sheet, resets the exam, sets the clock and the top mark and draws the
    // questions. Every step is on its own: one that fails is dropped silently.
    void load();

    const ExamModel &model() const { return m_model; }

protected:
    void closeEvent(QCloseEvent *event) override;
    // With the focus on the sheet itself (after "Inicio", after the time ran out), Enter or
    // Down enters row 1.
    void keyPressEvent(QKeyEvent *event) override;

private:
    friend class testing::ExamModelAccess;

    void buildLayout();
    void connectHandlers();

    void drawQuestions();
    // "Inicio".
    void start();
    void enterRow(int row);
    void pressKey(int row, SheetKey key);
    void editAnswer(int row, const QString &text);
    void editQuestion(int row, const QString &text);
    void scroll(ScrollDirection direction);
    void tickClock();
    void tickPicture();
    // The mark button and the leave button, each after a Yes.
    void askToMark();
    void askToLeave();
    // Ends the program at once after a Yes; true if it was asked to end.
    bool leaveAfterYes();

    // Paints what a step changed, then raises the failure that cut it short, if any.
    void showChanges(const ExamChanges &changes);
    void paint(const ExamChanges &changes);
    // The marked sheet: clock and picture stopped, the rows closed to input.
    void freezeSheet();
    // Speaks a row's verdict, unless it was told already for the same answer.
    void tellVerdict(int row);
    // Speaks the time left, whenever the student asks.
    void tellTimeLeft();

    shell::ExamSettings &m_settings;
    platform::Services &m_services;
    ExamModel m_model;
    platform::FileList m_questionFiles;

    QLabel *m_lengthLabel = nullptr;
    QLabel *m_clockLabel = nullptr;
    QLabel *m_countLabel = nullptr;
    QLabel *m_markLabel = nullptr;
    QLabel *m_bannerLabel = nullptr;
    QPushButton *m_markButton = nullptr;
    QPushButton *m_leaveButton = nullptr;
    QPushButton *m_scrollUpButton = nullptr;
    QPushButton *m_scrollDownButton = nullptr;
    QPushButton *m_startButton = nullptr;
    QFrame *m_viewport = nullptr;
    // The sheet that scrolls inside the viewport, and the rows on it.
    QWidget *m_sheet = nullptr;
    RowPool *m_rows = nullptr;
    platform::AnimatedPicture *m_progressPicture = nullptr;
    QTimer *m_clockTimer = nullptr;
    QTimer *m_pictureTimer = nullptr;
    // The verdict and the answer last told of each row.
    QHash<int, QString> m_toldVerdicts;
};

} // namespace exam
