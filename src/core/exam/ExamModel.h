// The exam under way: every row's state, the count, the clock and the marking, with no window.
#pragma once

#include "core/exam/ExamChanges.h"
#include "core/exam/SheetMetrics.h"
#include "core/exam/Verdict.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace platform {
class Cues;
class RandomSource;
struct FileList;
} // namespace platform

namespace shell {
struct Module1;
}

namespace exam {

enum class ExamState { NotStarted, Running, Marked };
// The text colours a row's number, question and answer take.
enum class Ink { Navy, Black, Blue, Red, White };

// What one row of the sheet shows.
struct RowState
{
    // The question box's text: the file's line 3, grown by the marking.
    QString question;
    // The answer box's text: the student's, the placeholder, or the key put back.
    QString typed = QStringLiteral("?");
    Verdict verdict = Verdict::NotJudged;
    Ink numberInk = Ink::Navy;
    Ink questionInk = Ink::Black;
    Ink answerInk = Ink::Black;
    // Once the marking has revealed the row: the question as it was asked, before the
    // student's answer was appended to it.
    bool revealed = false;
    QString asked;
    // What the student had written when the marking put the key in its place.
    QString answered;
};

class ExamModel
{
public:
    // Row 0 is the template row; rows 1 to maxRows are the sheet.
    static constexpr int maxRows = exam::maxRows;
    template <typename T>
    using PerRow = std::array<T, maxRows + 1>;

    // The key codes the sheet acts on, as the keyboard interface numbers them.
    static constexpr int enterKey = 13;
    static constexpr int upKey = 38;
    static constexpr int downKey = 40;
    // One row below the other, and one step of the sheet.
    static constexpr float rowPitchTwips = 1000;

    ExamModel(shell::Module1 &module1, platform::Cues &cues);

    // Loading: the values reset at every load, then the clock figures for the exam's minutes,
    // the picture travelling `pictureTravelTwips` over the whole exam. Each figure that
    // cannot be worked out keeps its value, as a failed statement would.
    void resetForLoad();
    void setClock(std::int16_t examMinutes, float pictureTravelTwips);
    // Chooses questionCount different files of `files` at random into questionOrder.
    void DrawQuestions(const platform::FileList &files, platform::RandomSource &random);

    // "Inicio": the cue, then every drawn file read into its row; the exam runs.
    ExamChanges start(const platform::FileList &files);

    // The answer boxes: a click, a key going down (arrows and Enter as numbered above),
    // and any change of a box's text.
    ExamChanges Text1_Click(int Index);
    ExamChanges Text1_KeyDown(int Index, int KeyCode);
    ExamChanges Text1_Change(int Index, const QString &text);
    // The student edits a question box.
    void setQuestionText(int row, const QString &text);

    // The scroll buttons: the cue, then one row up (0) or down (1).
    ExamChanges Command2_Click(int Index);
    ExamChanges Timer1_Timer();
    ExamChanges Timer2_Timer();

    // The procedures, each leaving what it changed to be taken afterwards; the steps above
    // take it themselves.
    void CheckAnswer();
    void RightAnswer();
    void WrongAnswer();
    void HighlightRow(int row);
    void MarkExam();
    void MarkExamTimeUp();
    ExamChanges takeChanges();

    ExamState state() const { return m_state; }
    bool marked() const { return m_state == ExamState::Marked; }
    // Rows laid out by "Inicio"; 0 before it.
    int rowCount() const { return m_rowCount; }
    const RowState &row(int r) const;
    // The sheet's top inside the viewport, in twips: 0 at the start, lower to show later rows.
    float sheetTop() const { return m_sheetTop; }

    // What the top bar and the banner show.
    QString clockText;
    // The seconds clockText shows.
    int clockSeconds = 0;
    QString countText;
    QString markText;
    QString banner;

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

private:
    RowState &rowAt(int r);
    // Rows past those laid out do not exist, as a missing member of a control family.
    void requireRow(int r) const;
    void freeze();
    void revealRows();
    void moveTo(int from, int to, float scroll);
    void moveSheet(float twips);

    shell::Module1 &m_module1;
    platform::Cues &m_cues;
    ExamState m_state = ExamState::NotStarted;
    int m_rowCount = 0;
    float m_sheetTop = 0;
    std::vector<RowState> m_rows = std::vector<RowState>(1);
    ExamChanges m_changes;
};

} // namespace exam
