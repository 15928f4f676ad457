// The exam sheet: the rows of drawn questions, the clock, the running mark and the final marking.
#pragma once

#include "core/exam/ExamModel.h"
#include "core/platform/FileList.h"

#include <QHash>
#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <vector>

class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace platform {
class AnimatedPicture;
class LineControl;
struct Services;
} // namespace platform

namespace shell {
struct Module1;
}

// A view of the exam model: the handlers hand what the student did to the model and paint
// what it says changed. A row's controls exist only while the row is in sight or holds the focus.
class Form2 : public QWidget
{
    // A class of its own, so that the sheet can read as a window to a screen reader.
    Q_OBJECT

public:
    // Row 0 of every row family is the hidden template; rows 1 to maxRows are the sheet.
    static constexpr int maxRows = exam::ExamModel::maxRows;
    template <typename T>
    using PerRow = std::array<T, maxRows + 1>;

    Form2(shell::Module1 &module1, platform::Services &services);
    ~Form2() override;

    // Loading (Form2Load.cpp, DrawQuestions.cpp)
    void Form_Load();
    void DrawQuestions();
    // "Inicio" (SheetBuilding.cpp)
    void Command1_Click();
    // Answering (AnswerBoxes.cpp)
    void CheckAnswer();
    void Text1_Change(int Index);
    void Text1_Click(int Index);
    void Text1_KeyDown(int Index, int KeyCode, int Shift);
    void HighlightRow(int row);
    // Exam control (Scrolling.cpp, ExamClock.cpp, Marking.cpp, Leaving.cpp)
    void Command2_Click(int Index);
    void Timer1_Timer();
    void Timer2_Timer();
    void Command4_Click();
    void MarkExam();
    void MarkExamTimeUp();
    void Command3_Click();

    // Controls on the window
    std::array<QLabel *, 2> Label8{};
    std::array<QLabel *, 2> Label9{};
    std::array<QLabel *, 2> Label10{};
    QPushButton *Command4 = nullptr;
    QPushButton *Command3 = nullptr;
    QFrame *Picture1 = nullptr;
    std::array<QPushButton *, 2> Command2{};
    QPushButton *Command1 = nullptr;
    QLabel *Label3 = nullptr;
    platform::AnimatedPicture *Gif89a1 = nullptr;
    platform::FileList File1;
    QTimer *Timer1 = nullptr;
    QTimer *Timer2 = nullptr;

    // Controls on the sheet. Member 0 of each row family is the template; member r is
    // row r's control while the row has controls (in sight or holding the focus), else null.
    QWidget *Picture2 = nullptr;
    std::array<QLabel *, 2> Label4{};
    PerRow<platform::LineControl *> Line1{};
    PerRow<QLabel *> Label1{};
    PerRow<QPlainTextEdit *> Text2{};
    PerRow<QLineEdit *> Text1{};

    // The exam itself.
    exam::ExamModel model;
    // Rows laid out by "Inicio"; 0 before it.
    int rowsBuilt = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // With the focus on the sheet itself (after "Inicio", after the marking), a key takes it to row 1.
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // One row's four controls, kept for reuse once the row leaves the view.
    struct RowControls
    {
        QLabel *number = nullptr;
        QPlainTextEdit *question = nullptr;
        QLineEdit *answer = nullptr;
        platform::LineControl *rule = nullptr;
    };

    void buildLayout();
    // Connects the window's own controls to their handlers (Connections.cpp).
    void connectHandlers();

    // Shows what the model says changed (SheetPainting.cpp).
    void paint(const exam::ExamChanges &changes);
    // Runs one step of the model and paints what it changed, also what a failing step
    // changed before it failed.
    template <typename Step>
    void act(Step &&step);
    // Everything row r's controls show, from the model: called when they are made, reused or changed.
    void paintRow(int r);
    // The one place a question box's text is set.
    void setQuestionText(QPlainTextEdit *box, const QString &text);
    // The marked sheet: clock and picture stopped, the rows closed to input.
    void freezeSheet();
    // Speaks a row's verdict, unless it was told already for the same answer.
    void tellVerdict(int r);
    // Speaks the time left, whenever the student asks.
    void tellTimeLeft();

    // Gives controls to the rows in sight, to the row holding the focus and to `needed`,
    // and takes them from every other row (SheetRows.cpp).
    void syncRows(int needed = 0);
    void giveControls(int r);
    void takeControls(int r);
    RowControls makeControls();
    // The row whose control holds the keyboard focus, or 0.
    int focusedRow() const;

    shell::Module1 &m_module1;
    platform::Services &m_services;
    // The release that ends a double click is not a second click of the box.
    bool m_doubleClicked = false;
    // Rows that have controls now, and controls no row uses.
    std::vector<int> m_rowsWithControls;
    std::vector<RowControls> m_spareControls;
    // The verdict and answer last told of each row.
    QHash<int, QString> m_toldVerdicts;
};

template <typename Step>
void Form2::act(Step &&step)
{
    try {
        paint(step());
    } catch (...) {
        paint(model.takeChanges());
        throw;
    }
}
