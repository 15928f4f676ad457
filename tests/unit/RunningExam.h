// An exam under way on a shown sheet of numbered questions, and the student's ways of using it.
#pragma once

#include "ExamSheet.h"
#include "NumberedBank.h"
#include "RegionalSettings.h"
#include "ui/platform/BoundedText.h"
#include "ui/platform/Widgets.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

namespace testing {

// Cues are recorded from the end of "Inicio" on.
struct RunningExam : NumberedBank
{
    ProgramFolder folder;
    ExamSheet sheet;
    Form2 &form;

    explicit RunningExam(int rows, std::int16_t minutes = 20, bool started = true)
        : sheet(folder, minutes, QStringLiteral("Grupo"), rows, drawing(inOrder(rows), rows)), form(*sheet.form)
    {
        folder.writeStandardData(rows);
        form.Form_Load();
        if (started)
            form.Command1_Click();
        // Only the cues of what the test does next count.
        sheet.fake.cues.played.clear();
        form.show();
        if (!QTest::qWaitForWindowActive(&form))
            qWarning("the exam sheet did not become active");
    }

    void click(int row) { QTest::mouseClick(form.Text1[std::size_t(row)], Qt::LeftButton); }
    void type(int row, const QString &text) { QTest::keyClicks(form.Text1[std::size_t(row)], text); }
    void press(int row, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(form.Text1[std::size_t(row)], key, modifiers);
    }
    // Clicks into the row, types and leaves it with Enter.
    void answer(int row, const QString &text)
    {
        click(row);
        type(row, text);
        press(row, Qt::Key_Return);
    }

    QLineEdit *box(int row) const { return form.Text1[std::size_t(row)]; }
    QColor boxColour(int row) const { return platform::boxColour(box(row)); }
    QString questionText(int row) const { return platform::questionText(form.Text2[std::size_t(row)]); }
    // Rows whose number and question are painted in the highlight blue.
    QList<int> blueRows() const
    {
        QList<int> rows;
        // Only rows in sight have controls to look at.
        for (int r = 1; r <= form.rowsBuilt; ++r) {
            if (!form.Label1[std::size_t(r)])
                continue;
            if (platform::textColour(form.Label1[std::size_t(r)]) == blue
                && platform::textColour(form.Text2[std::size_t(r)]) == blue)
                rows.append(r);
        }
        return rows;
    }
    float sheetTop() const { return platform::twipRect(form.Picture2).top; }
    bool marked() const { return !form.Picture2->isEnabled() && !form.Timer1->isActive() && !form.Timer2->isActive(); }
    // The cues played so far, by file name, oldest first.
    QStringList cues() const { return cueNames(sheet.fake.cues); }
    void forgetCues() { sheet.fake.cues.played.clear(); }
};

} // namespace testing
