// The exam under way: every row, the count, the clock and the marking, with no window.
#pragma once

#include "core/exam/ExamChanges.h"
#include "core/exam/ExamRow.h"
#include "core/exam/SheetMetrics.h"

#include <QString>

#include <cstdint>
#include <exception>
#include <utility>
#include <vector>

namespace platform {
class Cues;
class RandomSource;
struct FileList;
} // namespace platform

namespace shell {
struct ExamSettings;
}

namespace testing {
class ExamModelAccess;
}

namespace exam {

enum class ExamState { NotStarted, Running, Marked };
// The keys an answer box acts on; every other key is Other.
enum class SheetKey { Enter, Up, Down, Other };
enum class ScrollDirection { Up, Down };

// Each step is something the student or the clock does, and returns what it changed so
// that a view repaints that alone. A step that fails returns what it changed before the
// failure together with the failure.
class ExamModel
{
public:
    // Row 0 is the template row; rows 1 to maxRows are the sheet.
    static constexpr int maxRows = exam::maxRows;
    // One row below the other, and one step of the sheet.
    static constexpr float rowPitchTwips = 1000;

    ExamModel(shell::ExamSettings &settings, platform::Cues &cues);

    // Loading: the values reset at every load, the clock figures for the exam's minutes
    // (the picture travelling `pictureTravelTwips` over the whole exam), the top of the
    // marking scale, and the draw. A clock figure that cannot be worked out keeps its
    // value, as a failed statement would.
    ExamChanges reset();
    ExamChanges setClock(std::int16_t examMinutes, float pictureTravelTwips);
    ExamChanges setTopMark(std::int16_t topMark);
    // Chooses questionCount different files of `files` at random, one for each row.
    ExamChanges drawQuestions(const platform::FileList &files, platform::RandomSource &random);

    // "Inicio": the cue, then every drawn file read into its row; the exam runs.
    ExamChanges start(const platform::FileList &files);

    // The student clicks into a row's answer box, presses a key in it, or changes the
    // text of its answer or question box.
    ExamChanges enterRow(int row);
    ExamChanges pressKey(int row, SheetKey key);
    ExamChanges editAnswer(int row, const QString &text);
    ExamChanges editQuestion(int row, const QString &text);
    // A scroll button: the cue, then the sheet moves by one row.
    ExamChanges scroll(ScrollDirection direction);
    // A second of the exam clock; at zero, the time-up marking.
    ExamChanges tickClock();
    // A step of the progress picture.
    ExamChanges tickPicture();
    // The marking the student asked for, or that a completed sheet brings.
    ExamChanges mark();

    ExamState state() const { return m_state; }
    bool marked() const { return m_state == ExamState::Marked; }
    // Rows laid out by "Inicio"; 0 before it.
    int rowCount() const { return m_rowCount; }
    const ExamRow &row(int r) const;
    // The row whose answer box was entered last; 0 before any.
    int currentRow() const { return m_currentRow; }
    // The sheet's top inside the viewport, in twips: 0 at the start, lower to show later rows.
    float sheetTop() const { return m_sheetTop; }
    // The progress picture's left edge, in twips.
    std::int32_t pictureLeft() const { return m_pictureLeft; }

    // What the top bar and the banner show.
    const QString &clockText() const { return m_clockText; }
    // The seconds clockText shows.
    int clockSeconds() const { return m_clockSeconds; }
    const QString &countText() const { return m_countText; }
    const QString &markText() const { return m_markText; }
    const QString &banner() const { return m_banner; }

private:
    friend class testing::ExamModelAccess;

    // Runs a step's body and hands over what it changed, with the failure that cut it short.
    template <typename Body>
    ExamChanges step(Body &&body);

    void checkAnswer();
    void rightAnswer();
    void wrongAnswer();
    void highlightRow(int row);
    void markExam();
    void markTimeUp();
    ExamRow &rowAt(int r);
    // Rows past those laid out do not exist, as a missing member of a control family.
    void requireRow(int r) const;
    void freeze();
    void revealRows();
    void moveTo(int from, int to, float scroll);
    void moveSheet(float twips);

    shell::ExamSettings &m_settings;
    platform::Cues &m_cues;
    ExamState m_state = ExamState::NotStarted;
    // Row 0, the template row, is there from the start.
    std::vector<ExamRow> m_rows = std::vector<ExamRow>(1);
    int m_rowCount = 0;
    // Slot r - 1 holds the position in the file list of row r's question file. Held wider
    // than 16 bits so that a group of any size draws distinct files.
    std::vector<std::int32_t> m_drawn;
    float m_sheetTop = 0;

    // The 16-bit figures overflow as they always have.
    std::int16_t m_currentRow = 0;
    // The row that a highlight of another row paints plain again.
    std::int16_t m_highlightedRow = 0;
    // An answer box has been clicked at least once.
    bool m_answerEntered = false;
    std::int32_t m_correctCount = 0;
    std::int16_t m_topMark = 0;
    std::int16_t m_secondsLeft = 0;
    // Twips the picture moves on each step.
    std::int16_t m_pictureStep = 0;
    std::int32_t m_pictureLeft = 0;

    QString m_clockText;
    int m_clockSeconds = 0;
    QString m_countText;
    QString m_markText;
    QString m_banner;

    ExamChanges m_changes;
};

template <typename Body>
ExamChanges ExamModel::step(Body &&body)
{
    try {
        body();
    } catch (...) {
        m_changes.failure = std::current_exception();
    }
    return std::exchange(m_changes, ExamChanges{});
}

} // namespace exam
