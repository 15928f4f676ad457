// An exam under way on a shown sheet of numbered questions, and the student's ways of using it.
#pragma once

#include "ExamSheet.h"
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

// Cues are recorded from the end of "Inicio" on. Row r holds the question file number r: banner "Banner 0r", question
// "Question 0r?", key "A0r" (rows 10 and on without the zero).
struct RunningExam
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
        // What the sheet says once active (the exam begun) is said before the test begins.
        QCoreApplication::processEvents();
    }

    static QString key(int row) { return QStringLiteral("A%1").arg(row, 2, 10, QLatin1Char('0')); }
    static QString banner(int row) { return QStringLiteral("Banner %1").arg(row, 2, 10, QLatin1Char('0')); }
    static QString question(int row) { return QStringLiteral("Question %1?").arg(row, 2, 10, QLatin1Char('0')); }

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
            if (platform::textColour(form.Label1[std::size_t(r)]) == QColor(0, 0, 255)
                && platform::textColour(form.Text2[std::size_t(r)]) == QColor(0, 0, 255))
                rows.append(r);
        }
        return rows;
    }
    float sheetTop() const { return platform::twipRect(form.Picture2).top; }
    // Closed to writing: the rows made from now on copy the template's read-only state.
    bool marked() const
    {
        return form.Text1[0]->isReadOnly() && form.Text2[0]->isReadOnly() && !form.Timer1->isActive()
            && !form.Timer2->isActive();
    }
    // The cues played so far, by file name, oldest first.
    QStringList cues() const
    {
        QStringList names;
        for (platform::Cue cue : sheet.fake.cues.played)
            names.append(platform::cuePath(cue).section(QLatin1Char('\\'), -1).chopped(4));
        return names;
    }
    void forgetCues() { sheet.fake.cues.played.clear(); }
};

inline const QColor pink{0xFF, 0xC0, 0xFF};
inline const QColor green{0x00, 0xFF, 0x00};
inline const QColor red{0xFF, 0x00, 0x00};

} // namespace testing
