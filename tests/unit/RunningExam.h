// An exam under way on a shown sheet of numbered questions, and the student's ways of using it.
#pragma once

#include "ExamSheet.h"
#include "NumberedBank.h"
#include "Probe.h"
#include "RegionalSettings.h"
#include "ui/platform/BoundedText.h"
#include "ui/platform/Widgets.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace testing {

// Cues are recorded from the end of "Inicio" on.
struct RunningExam : NumberedBank
{
    ProgramFolder folder;
    ExamSheet sheet;
    exam::ExamSheet &form;

    explicit RunningExam(int rows, std::int16_t minutes = 20, bool started = true)
        : sheet(folder, minutes, QStringLiteral("Grupo"), rows, drawing(inOrder(rows), rows)), form(*sheet.form)
    {
        folder.writeStandardData(rows);
        form.load();
        if (started)
            control<QPushButton>(form, "startButton")->click();
        // Only the cues of what the test does next count.
        sheet.fake.cues.played.clear();
        form.show();
        if (!QTest::qWaitForWindowActive(&form))
            qWarning("the exam sheet did not become active");
        // What the sheet says once active (the exam begun) is said before the test begins.
        QCoreApplication::processEvents();
    }

    void click(int row) { QTest::mouseClick(answerBox(form, row), Qt::LeftButton); }
    void type(int row, const QString &text) { QTest::keyClicks(answerBox(form, row), text); }
    void press(int row, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(answerBox(form, row), key, modifiers);
    }
    // Clicks into the row, types and leaves it with Enter.
    void answer(int row, const QString &text)
    {
        click(row);
        type(row, text);
        press(row, Qt::Key_Return);
    }

    QLineEdit *box(int row) const { return answerBox(form, row); }
    QColor boxColour(int row) const { return platform::boxColour(box(row)); }
    QString questionText(int row) const { return platform::questionText(questionBox(form, row)); }
    // Rows whose number and question are painted in the highlight blue.
    QList<int> blueRows() const
    {
        QList<int> rows;
        // Only rows in sight have controls to look at.
        for (int r = 1; r <= form.model().rowCount(); ++r) {
            if (!rowNumber(form, r))
                continue;
            if (platform::textColour(rowNumber(form, r)) == blue && platform::textColour(questionBox(form, r)) == blue)
                rows.append(r);
        }
        return rows;
    }
    float sheetTop() const { return platform::twipRect(control<QWidget>(form, "sheet")).top; }
    // Closed to writing: the rows given controls from now on copy the template's read-only state.
    bool marked() const
    {
        return control<QLineEdit>(form, "answerBox_0")->isReadOnly()
            && control<QPlainTextEdit>(form, "questionBox_0")->isReadOnly()
            && !control<QTimer>(form, "clockTimer")->isActive() && !control<QTimer>(form, "pictureTimer")->isActive();
    }
    // The cues played so far, by file name, oldest first.
    QStringList cues() const { return cueNames(sheet.fake.cues); }
    void forgetCues() { sheet.fake.cues.played.clear(); }
    // The mark button, answered Yes; the question leaves no trace among those asked.
    void markNow()
    {
        sheet.fake.dialogs.answers.push_front(true);
        control<QPushButton>(form, "markButton")->click();
        sheet.fake.dialogs.questions.removeLast();
    }
};

} // namespace testing
