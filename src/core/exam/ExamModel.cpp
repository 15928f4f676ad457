// The exam's rules in the order the sheet's procedures run them.
#include "core/exam/ExamModel.h"

#include "core/exam/QuestionFile.h"
#include "core/platform/Cues.h"
#include "core/platform/FileList.h"
#include "core/platform/Numbers.h"
#include "core/platform/RandomSource.h"
#include "core/platform/RuntimeError.h"
#include "core/platform/SkipOnError.h"
#include "core/shell/Module1.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace exam {
namespace {

// Animation steps per second of the clock.
constexpr float stepsPerSecond = 4;

const QString placeholder = QStringLiteral("?");

} // namespace

ExamModel::ExamModel(shell::Module1 &module1, platform::Cues &cues) : m_module1(module1), m_cues(cues)
{
}

void ExamModel::resetForLoad()
{
    currentRow = 0;
    highlightedRow = 0;
    correctCount = 0;
    answerEntered = false;
    gifLeft = 0;
}

void ExamModel::setClock(std::int16_t examMinutes, float pictureTravelTwips)
{
    // Beyond 546 minutes the seconds do not fit, and the clock keeps what it had.
    platform::skipOnError([&] { secondsLeft = platform::toInt16(double(examMinutes) * 60); });
    // The picture should reach the end of its travel as the time runs out.
    platform::skipOnError([&] {
        if (secondsLeft == 0)
            throw platform::RuntimeError(platform::RuntimeError::DivisionByZero, QStringLiteral("secondsLeft"));
        gifStep = platform::toInt16(std::floor(pictureTravelTwips / float(secondsLeft) / stepsPerSecond));
    });
}

// An ordered sample without repeats: a position already taken is drawn again for the
// same slot, so every file is equally likely in every slot.
void ExamModel::DrawQuestions(const platform::FileList &files, platform::RandomSource &random)
{
    const qsizetype listed = files.count();
    // Row 0 is the template, so the sheet has room for maxRows questions.
    if (m_module1.questionCount > listed)
        m_module1.questionCount = std::int32_t(listed);
    if (m_module1.questionCount > maxRows)
        m_module1.questionCount = maxRows;

    const auto n = float(listed);
    const std::int32_t count = m_module1.questionCount;
    for (std::int32_t i = 0; i < count; ++i) {
        const auto drawn = std::int32_t(std::floor(random.next() * n));
        questionOrder[std::size_t(i)] = drawn;
        bool repeat = false;
        for (std::int32_t j = 0; j < i; ++j) {
            if (questionOrder[std::size_t(j)] == drawn) {
                repeat = true;
                break;
            }
        }
        if (repeat)
            --i;
    }
}

ExamChanges ExamModel::start(const platform::FileList &files)
{
    // "Inicio" hides itself: there is one start per sheet.
    if (m_state != ExamState::NotStarted)
        return takeChanges();
    platform::skipOnError([this] { m_cues.play(platform::Cue::Adelante); });

    // Each row's question file passes through this one holder: a line that cannot be
    // read leaves the last line read in it, even one from an earlier row's file.
    QString lastLine;
    const int rows = std::clamp(m_module1.questionCount, 0, maxRows);
    m_rows.resize(std::size_t(rows) + 1);
    for (int r = 1; r <= rows; ++r) {
        std::optional<platform::TextReader> file;
        platform::skipOnError([&] {
            const auto position = std::size_t(questionOrder[std::size_t(r - 1)]);
            file.emplace(platform::TextReader::open(files.entries.at(position).path));
        });
        QuestionLines lines = readQuestionFile(file, lastLine);
        bannerText[std::size_t(r)] = std::move(lines.banner);
        m_rows[std::size_t(r)].question = std::move(lines.question);
        answerKey[std::size_t(r)] = std::move(lines.key);
    }
    m_rowCount = rows;
    m_state = ExamState::Running;
    m_changes.state = true;
    m_changes.allRows = true;
    return takeChanges();
}

ExamChanges ExamModel::Text1_Click(int Index)
{
    // The marked sheet takes no more clicks.
    if (marked())
        return takeChanges();
    // The first click of the exam has no row to leave.
    if (answerEntered)
        CheckAnswer();
    // The check may have completed and marked the sheet: the grade line stays.
    if (marked())
        return takeChanges();
    RowState &box = rowAt(Index);
    if (box.typed == placeholder) {
        box.typed.clear();
        m_changes.row(Index);
    }
    HighlightRow(Index);
    currentRow = std::int16_t(Index);
    highlightedRow = std::int16_t(Index);
    answerEntered = true;
    return takeChanges();
}

// Every statement is on its own: one that fails is dropped and the next one runs.
ExamChanges ExamModel::Text1_KeyDown(int Index, int KeyCode)
{
    using platform::skipOnError;
    // ... nor keys that would change it: on the marked sheet the arrows and Enter go from row
    // to row, the sheet following as it does in the exam, and nothing is checked.
    if (marked()) {
        if ((KeyCode == enterKey || KeyCode == downKey) && Index >= 1 && Index < m_rowCount) {
            m_changes.focusRow = Index + 1;
            moveSheet(-rowPitchTwips);
        } else if (KeyCode == upKey && Index > 1 && Index <= m_rowCount) {
            m_changes.focusRow = Index - 1;
            moveSheet(rowPitchTwips);
        }
        return takeChanges();
    }
    // The row is checked even where there is no row to move to.
    if (KeyCode == enterKey || KeyCode == downKey) {
        skipOnError([this] { CheckAnswer(); });
        if (Index + 1 <= m_module1.questionCount)
            moveTo(Index, Index + 1, -rowPitchTwips);
    } else if (KeyCode == upKey) {
        skipOnError([this] { CheckAnswer(); });
        if (Index > 1)
            moveTo(Index, Index - 1, rowPitchTwips);
    }
    // Whatever the key, the current row's box loses its placeholder, wherever the key went down.
    skipOnError([this] {
        RowState &box = rowAt(currentRow);
        if (box.typed == placeholder) {
            box.typed.clear();
            m_changes.row(currentRow);
        }
    });
    return takeChanges();
}

void ExamModel::moveTo(int from, int to, float scroll)
{
    // A check that completed the sheet marked it: no row is entered any more, and the
    // grade line in the banner stays.
    if (marked())
        return;
    // The view gives the focus; a row that is not there cannot take it, and the move goes on.
    m_changes.focusRow = to;
    highlightedRow = std::int16_t(from);
    currentRow = std::int16_t(to);
    platform::skipOnError([&] { HighlightRow(to); });
    highlightedRow = std::int16_t(to);
    moveSheet(scroll);
}

ExamChanges ExamModel::Text1_Change(int Index, const QString &text)
{
    RowState &box = rowAt(Index);
    box.typed = text;
    // A solved answer is locked: any edit puts the key back.
    if (box.verdict == Verdict::Right && text != answerKey.at(std::size_t(Index))) {
        box.typed = answerKey.at(std::size_t(Index));
        m_changes.row(Index);
    }
    return takeChanges();
}

void ExamModel::setQuestionText(int row, const QString &text)
{
    rowAt(row).question = text;
}

ExamChanges ExamModel::Command2_Click(int Index)
{
    m_cues.play(platform::Cue::ArribaAbajo);
    if (Index == 1)
        moveSheet(-rowPitchTwips);
    if (Index == 0)
        moveSheet(rowPitchTwips);
    return takeChanges();
}

void ExamModel::moveSheet(float twips)
{
    // Not held to the rows: past either end the viewport shows its own background.
    m_sheetTop += twips;
    m_changes.sheetTop = true;
}

ExamChanges ExamModel::Timer1_Timer()
{
    // A negative start, from a negative minutes entry, would never reach zero: it counts as no time.
    if (secondsLeft < 0)
        secondsLeft = 0;
    // The display shows the count before this tick takes its second off.
    const QString shown = QString::number(secondsLeft / 60) + QStringLiteral(" : ") + QString::number(secondsLeft % 60);
    m_changes.clock = true;
    clockSeconds = secondsLeft;
    if (secondsLeft != 0) {
        clockText = shown;
        --secondsLeft;
    } else {
        m_cues.play(platform::Cue::Final);
        clockText = shown;
        MarkExamTimeUp();
    }
    return takeChanges();
}

ExamChanges ExamModel::Timer2_Timer()
{
    gifLeft += gifStep;
    m_changes.picture = true;
    return takeChanges();
}

void ExamModel::CheckAnswer()
{
    const int r = currentRow;
    if (solved.at(std::size_t(r)))
        return;
    const QString &typed = rowAt(r).typed;
    if (typed.isEmpty())
        return;
    // Only letter case gives way, and it follows the user's language; spaces and
    // accents must match as the key has them.
    const QLocale regional;
    if (regional.toUpper(typed) == regional.toUpper(answerKey.at(std::size_t(r)))) {
        solved.at(std::size_t(r)) = true;
        RightAnswer();
    } else {
        WrongAnswer();
    }
}

void ExamModel::RightAnswer()
{
    const int r = currentRow;
    m_cues.play(platform::Cue::Acierto);
    rowAt(r).verdict = Verdict::Right;
    m_changes.row(r);
    m_changes.judgedRow = r;
    ++correctCount;
    countText = QString::number(correctCount);
    // The product is taken wide so that no top mark and count can overflow it.
    const double mark = double(qint64(topMark) * qint64(correctCount)) / double(m_module1.questionCount);
    markText
        = platform::fractionText(mark) + QStringLiteral(" ( sobre ") + QString::number(topMark) + QStringLiteral(" )");
    m_changes.score = true;
    if (correctCount == m_module1.questionCount)
        MarkExam();
}

void ExamModel::WrongAnswer()
{
    m_cues.play(platform::Cue::Error);
    rowAt(currentRow).verdict = Verdict::Wrong;
    m_changes.row(currentRow);
    m_changes.judgedRow = currentRow;
}

void ExamModel::HighlightRow(int row)
{
    RowState &lit = rowAt(row);
    lit.numberInk = Ink::Blue;
    lit.questionInk = Ink::Blue;
    m_changes.row(row);
    banner = bannerText.at(std::size_t(row));
    m_changes.banner = true;
    // Restoring paints black, whatever the row showed before its first highlight.
    if (highlightedRow != row) {
        RowState &left = rowAt(highlightedRow);
        left.numberInk = Ink::Black;
        left.questionInk = Ink::Black;
        m_changes.row(highlightedRow);
    }
}

void ExamModel::MarkExam()
{
    freeze();
    revealRows();
}

void ExamModel::MarkExamTimeUp()
{
    freeze();
    // An answer typed but not yet checked still counts.
    CheckAnswer();
    revealRows();
}

void ExamModel::freeze()
{
    m_state = ExamState::Marked;
    m_changes.state = true;
}

void ExamModel::revealRows()
{
    // Rows that were never laid out have nothing to reveal.
    const int last = std::min({m_module1.questionCount, m_rowCount, maxRows});
    for (int r = 1; r <= last; ++r) {
        if (solved.at(std::size_t(r)))
            continue;
        RowState &row = m_rows[std::size_t(r)];
        row.questionInk = Ink::Red;
        // A second marking finds the key in the box: the student's answer is the first one.
        if (!row.revealed)
            row.answered = row.typed;
        row.revealed = true;
        row.asked = row.question;
        row.question += QStringLiteral(" ... (¡¡¡") + row.typed + QStringLiteral("!!!)");
        row.answerInk = Ink::White;
        row.typed = answerKey.at(std::size_t(r));
    }
    m_changes.allRows = true;
    banner = QStringLiteral("NOTA : ") + markText;
    m_changes.banner = true;
}

ExamChanges ExamModel::takeChanges()
{
    return std::exchange(m_changes, ExamChanges{});
}

const RowState &ExamModel::row(int r) const
{
    requireRow(r);
    return m_rows[std::size_t(r)];
}

RowState &ExamModel::rowAt(int r)
{
    requireRow(r);
    return m_rows[std::size_t(r)];
}

void ExamModel::requireRow(int r) const
{
    if (r < 0 || r > m_rowCount)
        throw platform::RuntimeError(platform::RuntimeError::InvalidIndex, QString::number(r));
}

} // namespace exam
