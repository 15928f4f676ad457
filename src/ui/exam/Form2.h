// The exam sheet: the rows of drawn questions, the clock, the running mark and the final marking.
#pragma once

#include "core/exam/SheetMetrics.h"
#include "core/exam/Verdict.h"
#include "core/platform/FileList.h"

#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>

class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace platform {
class AnimatedPicture;
class LineControl;
struct Services;
}

namespace shell {
struct Module1;
}

class Form2 : public QWidget
{
    // A class of its own, so that the sheet can read as a window to a screen reader.
    Q_OBJECT

public:
    // Row 0 of every row family is the hidden template; rows 1 to maxRows are the sheet.
    static constexpr int maxRows = exam::maxRows;
    template <typename T>
    using PerRow = std::array<T, maxRows + 1>;

    Form2(shell::Module1 &module1, platform::Services &services);
    ~Form2() override;

    // Loading (Form2Load.cpp, DrawQuestions.cpp)
    void Form_Load();
    void DrawQuestions();
    // "Inicio" (SheetBuilding.cpp)
    void Command1_Click();
    // Answering (Answering.cpp, AnswerBoxes.cpp)
    void CheckAnswer();
    void RightAnswer();
    void WrongAnswer();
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

    // Controls on the sheet
    QWidget *Picture2 = nullptr;
    std::array<QLabel *, 2> Label4{};
    PerRow<platform::LineControl *> Line1{};
    PerRow<QLabel *> Label1{};
    PerRow<QPlainTextEdit *> Text2{};
    PerRow<QLineEdit *> Text1{};

    // Exam state
    std::int16_t currentRow = 0;
    std::int16_t highlightedRow = 0;
    bool answerEntered = false;
    std::int32_t correctCount = 0;
    std::int16_t topMark = 0;
    std::int16_t secondsLeft = 0;
    std::int16_t gifStep = 0;
    std::int32_t gifLeft = 0;
    // List positions, held wider than 16 bits so a group of any size draws distinct files.
    PerRow<std::int32_t> questionOrder{};
    PerRow<QString> bannerText;
    PerRow<QString> answerKey;
    PerRow<bool> solved{};
    PerRow<exam::Verdict> verdict{};
    // Rows built by "Inicio"; 0 before it.
    int rowsBuilt = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildLayout();
    // Connects the window's own controls to their handlers (Connections.cpp).
    void connectHandlers();
    // Creates row r's members as copies of the templates (SheetBuilding.cpp).
    void makeRow(int r);
    // Routes row r's answer box events to the Text1 handlers (AnswerBoxes.cpp).
    void wireRow(int r);
    // Moves the sheet inside its viewport; a positive amount brings earlier rows into view (Scrolling.cpp).
    void scrollSheet(float twips);
    // Marking disables the sheet for good.
    bool sheetMarked() const;

    shell::Module1 &m_module1;
    platform::Services &m_services;
    // The release that ends a double click is not a second click of the box.
    bool m_doubleClicked = false;
};
