// The exam's rules, in the order the student's and the clock's steps run them.
#include "core/exam/ExamModel.h"

#include "core/exam/QuestionEncoding.h"
#include "core/exam/QuestionFile.h"
#include "core/platform/Cues.h"
#include "core/platform/FileList.h"
#include "core/platform/Numbers.h"
#include "core/platform/RandomSource.h"
#include "core/platform/RuntimeError.h"
#include "core/platform/SkipOnError.h"
#include "core/shell/ExamSettings.h"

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

ExamModel::ExamModel(shell::ExamSettings &settings, platform::Cues &cues) : m_settings(settings), m_cues(cues)
{
}

ExamChanges ExamModel::reset()
{
    return step([this] {
        m_currentRow = 0;
        m_highlightedRow = 0;
        m_correctCount = 0;
        m_answerEntered = false;
        m_pictureLeft = 0;
    });
}

ExamChanges ExamModel::setClock(std::int16_t examMinutes, float pictureTravelTwips)
{
    return step([&] {
        // Beyond 546 minutes the seconds do not fit, and the clock keeps what it had.
        platform::skipOnError([&] { m_secondsLeft = platform::toInt16(double(examMinutes) * 60); });
        // The picture should reach the end of its travel as the time runs out.
        platform::skipOnError([&] {
            if (m_secondsLeft == 0)
                throw platform::RuntimeError(platform::RuntimeError::DivisionByZero, QStringLiteral("secondsLeft"));
            m_pictureStep = platform::toInt16(std::floor(pictureTravelTwips / float(m_secondsLeft) / stepsPerSecond));
        });
    });
}

ExamChanges ExamModel::setTopMark(std::int16_t topMark)
{
    return step([&] { m_topMark = topMark; });
}

ExamChanges ExamModel::setJudging(const JudgingSwitches &switches)
{
    return step([&] { m_judge = AnswerJudge(switches); });
}

// An ordered sample without repeats: a position already taken is drawn again for the
// same slot, so every file is equally likely in every slot.
ExamChanges ExamModel::drawQuestions(const platform::FileList &files, platform::RandomSource &random)
{
    return step([&] {
        const qsizetype listed = files.count();
        // Row 0 is the template, so the sheet has room for maxRows questions.
        if (m_settings.questionCount > listed)
            m_settings.questionCount = std::int32_t(listed);
        if (m_settings.questionCount > maxRows)
            m_settings.questionCount = maxRows;

        const auto n = float(listed);
        const std::int32_t count = m_settings.questionCount;
        if (count > 0 && std::size_t(count) > m_drawn.size())
            m_drawn.resize(std::size_t(count));
        for (std::int32_t i = 0; i < count; ++i) {
            const auto drawn = std::int32_t(std::floor(random.next() * n));
            m_drawn[std::size_t(i)] = drawn;
            if (std::find(m_drawn.begin(), m_drawn.begin() + i, drawn) != m_drawn.begin() + i)
                --i;
        }
    });
}

ExamChanges ExamModel::start(const platform::FileList &files)
{
    return step([&] {
        // "Inicio" hides itself: there is one start per sheet.
        if (m_state != ExamState::NotStarted)
            return;
        platform::skipOnError([this] { m_cues.play(platform::Cue::Adelante); });

        // Each row's question file passes through this one holder: a line that cannot be
        // read leaves the last line read in it, even one from an earlier row's file.
        QString lastLine;
        const int rows = std::clamp(m_settings.questionCount, 0, maxRows);
        m_rows.resize(std::size_t(rows) + 1);
        for (int r = 1; r <= rows; ++r) {
            std::optional<platform::TextReader> file;
            platform::skipOnError([&] {
                // A slot the draw did not fill holds the first file, as an untouched slot always did.
                const auto slot = std::size_t(r - 1);
                const auto position = std::size_t(slot < m_drawn.size() ? m_drawn[slot] : 0);
                file.emplace(openQuestionFile(files.entries.at(position).path));
            });
            QuestionLines lines = readQuestionFile(file, lastLine);
            ExamRow &row = m_rows[std::size_t(r)];
            row.banner = std::move(lines.banner);
            row.question = std::move(lines.question);
            row.key = std::move(lines.key);
        }
        m_rowCount = rows;
        m_state = ExamState::Running;
        m_changes.state = true;
        m_changes.allRows = true;
    });
}

ExamChanges ExamModel::enterRow(int row)
{
    return step([&] {
        // The marked sheet takes no more clicks.
        if (marked())
            return;
        // The first click of the exam has no row to leave.
        if (m_answerEntered)
            checkAnswer();
        // The check may have completed and marked the sheet: the grade line stays.
        if (marked())
            return;
        ExamRow &box = rowAt(row);
        if (box.typed == placeholder) {
            box.typed.clear();
            m_changes.row(row);
        }
        highlightRow(row);
        m_currentRow = std::int16_t(row);
        m_highlightedRow = std::int16_t(row);
        m_answerEntered = true;
    });
}

// Every statement is on its own: one that fails is dropped and the next one runs.
ExamChanges ExamModel::pressKey(int row, SheetKey key)
{
    return step([&] {
        using platform::skipOnError;
        // ... nor keys that would change it: on the marked sheet the arrows and Enter go from row
        // to row, the sheet following as it does in the exam, and nothing is checked.
        if (marked()) {
            if ((key == SheetKey::Enter || key == SheetKey::Down) && row >= 1 && row < m_rowCount) {
                m_changes.focusRow = row + 1;
                moveSheet(-rowPitchTwips);
            } else if (key == SheetKey::Up && row > 1 && row <= m_rowCount) {
                m_changes.focusRow = row - 1;
                moveSheet(rowPitchTwips);
            }
            return;
        }
        // The row is checked even where there is no row to move to.
        if (key == SheetKey::Enter || key == SheetKey::Down) {
            skipOnError([this] { checkAnswer(); });
            if (row + 1 <= m_settings.questionCount)
                moveTo(row, row + 1, -rowPitchTwips);
        } else if (key == SheetKey::Up) {
            skipOnError([this] { checkAnswer(); });
            if (row > 1)
                moveTo(row, row - 1, rowPitchTwips);
        }
        // Whatever the key, the current row's box loses its placeholder, wherever the key went down.
        skipOnError([this] {
            ExamRow &box = rowAt(m_currentRow);
            if (box.typed == placeholder) {
                box.typed.clear();
                m_changes.row(m_currentRow);
            }
        });
    });
}

void ExamModel::moveTo(int from, int to, float scroll)
{
    // A check that completed the sheet marked it: no row is entered any more, and the
    // grade line in the banner stays.
    if (marked())
        return;
    // The view gives the focus; a row that is not there cannot take it, and the move goes on.
    m_changes.focusRow = to;
    m_highlightedRow = std::int16_t(from);
    m_currentRow = std::int16_t(to);
    platform::skipOnError([&] { highlightRow(to); });
    m_highlightedRow = std::int16_t(to);
    moveSheet(scroll);
}

ExamChanges ExamModel::editAnswer(int row, const QString &text)
{
    return step([&] {
        ExamRow &box = rowAt(row);
        box.typed = text;
        // A right answer is locked: any edit puts back the form of the key it matched.
        if (box.verdict == Verdict::Right && text != box.matched) {
            box.typed = box.matched;
            m_changes.row(row);
        }
    });
}

ExamChanges ExamModel::editQuestion(int row, const QString &text)
{
    return step([&] { rowAt(row).question = text; });
}

ExamChanges ExamModel::scroll(ScrollDirection direction)
{
    return step([&] {
        m_cues.play(platform::Cue::ArribaAbajo);
        moveSheet(direction == ScrollDirection::Down ? -rowPitchTwips : rowPitchTwips);
    });
}

void ExamModel::moveSheet(float twips)
{
    // Not held to the rows: past either end the viewport shows its own background.
    m_sheetTop += twips;
    m_changes.sheetTop = true;
}

ExamChanges ExamModel::tickClock()
{
    return step([this] {
        // A negative start, from a negative minutes entry, would never reach zero: it counts as no time.
        if (m_secondsLeft < 0)
            m_secondsLeft = 0;
        // The display shows the count before this tick takes its second off.
        const QString shown
            = QString::number(m_secondsLeft / 60) + QStringLiteral(" : ") + QString::number(m_secondsLeft % 60);
        m_changes.clock = true;
        m_clockSeconds = m_secondsLeft;
        if (m_secondsLeft != 0) {
            m_clockText = shown;
            --m_secondsLeft;
        } else {
            m_cues.play(platform::Cue::Final);
            m_clockText = shown;
            markTimeUp();
        }
    });
}

ExamChanges ExamModel::tickPicture()
{
    return step([this] {
        m_pictureLeft += m_pictureStep;
        m_changes.picture = true;
    });
}

ExamChanges ExamModel::mark()
{
    return step([this] { markExam(); });
}

void ExamModel::checkAnswer()
{
    const int r = m_currentRow;
    ExamRow &row = rowAt(r);
    if (row.verdict == Verdict::Right)
        return;
    if (row.typed.isEmpty())
        return;
    // Letter case gives way as the user's language has it; spaces, accents and other
    // forms of the answer only where the teacher's switches say so.
    Judgement judgement = m_judge.judge(row.typed, row.key);
    if (judgement.right) {
        row.matched = std::move(judgement.shown);
        rightAnswer();
    } else {
        wrongAnswer();
    }
}

void ExamModel::rightAnswer()
{
    const int r = m_currentRow;
    m_cues.play(platform::Cue::Acierto);
    rowAt(r).verdict = Verdict::Right;
    m_changes.row(r);
    m_changes.judgedRow = r;
    ++m_correctCount;
    m_countText = QString::number(m_correctCount);
    // The product is taken wide so that no top mark and count can overflow it.
    const double mark = double(qint64(m_topMark) * qint64(m_correctCount)) / double(m_settings.questionCount);
    m_markText = platform::fractionText(mark) + QStringLiteral(" ( sobre ") + QString::number(m_topMark)
        + QStringLiteral(" )");
    m_changes.score = true;
    if (m_correctCount == m_settings.questionCount)
        markExam();
}

void ExamModel::wrongAnswer()
{
    m_cues.play(platform::Cue::Error);
    rowAt(m_currentRow).verdict = Verdict::Wrong;
    m_changes.row(m_currentRow);
    m_changes.judgedRow = m_currentRow;
}

void ExamModel::highlightRow(int row)
{
    ExamRow &lit = rowAt(row);
    lit.look = RowLook::Highlighted;
    m_changes.row(row);
    m_banner = lit.banner;
    m_changes.banner = true;
    // Restoring paints plain, whatever the row showed before its first highlight.
    if (m_highlightedRow != row) {
        rowAt(m_highlightedRow).look = RowLook::Unhighlighted;
        m_changes.row(m_highlightedRow);
    }
}

void ExamModel::markExam()
{
    freeze();
    revealRows();
}

void ExamModel::markTimeUp()
{
    freeze();
    // An answer typed but not yet checked still counts.
    checkAnswer();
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
    const int last = std::min({m_settings.questionCount, m_rowCount, maxRows});
    for (int r = 1; r <= last; ++r) {
        ExamRow &row = m_rows[std::size_t(r)];
        if (row.verdict == Verdict::Right)
            continue;
        // A second marking finds the key in the box: the student's answer is the first one.
        if (!row.revealed)
            row.answered = row.typed;
        row.revealed = true;
        row.asked = row.question;
        row.question += QStringLiteral(" ... (¡¡¡") + row.typed + QStringLiteral("!!!)");
        row.typed = m_judge.revealed(row.key);
    }
    m_changes.allRows = true;
    m_banner = QStringLiteral("NOTA : ") + m_markText;
    m_changes.banner = true;
}

const ExamRow &ExamModel::row(int r) const
{
    requireRow(r);
    return m_rows[std::size_t(r)];
}

ExamRow &ExamModel::rowAt(int r)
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
