// An exam on the model alone, no window: a folder of numbered questions, the fakes, and the student's moves.
#pragma once

#include "Drawing.h"
#include "FakeServices.h"
#include "ProgramFolder.h"
#include "RegionalSettings.h"
#include "core/exam/ExamModel.h"
#include "core/platform/FileList.h"
#include "core/shell/Module1.h"

#include <QStringList>

namespace testing {

// Row r holds the question file number r: banner "Banner 0r", question "Question 0r?",
// key "A0r" (rows 10 and on without the zero). Cues count from the start on.
struct ExamOnModel
{
    ProgramFolder folder;
    shell::Module1 module1;
    FakeServices fake{folder.path()};
    platform::FileList files;
    exam::ExamModel model{module1, fake.cues};

    explicit ExamOnModel(int rows, std::int16_t minutes = 20, bool started = true)
    {
        folder.writeStandardData(rows);
        module1.examMinutes = minutes;
        module1.questionGroup = QByteArrayLiteral("Grupo");
        module1.questionCount = rows;
        model.resetForLoad();
        model.topMark = 10;
        // The picture travels to the left edge of the lower scroll button.
        model.setClock(minutes, 10320);
        files.setPath(platform::Files::entry(fake.files.resolve(u"\\Preguntas"), module1.questionGroup));
        fake.random.script = drawing(inOrder(rows), rows);
        model.DrawQuestions(files, fake.random);
        if (started)
            model.start(files);
        fake.cues.played.clear();
    }

    static QString key(int row) { return QStringLiteral("A%1").arg(row, 2, 10, QLatin1Char('0')); }
    static QString banner(int row) { return QStringLiteral("Banner %1").arg(row, 2, 10, QLatin1Char('0')); }
    static QString question(int row) { return QStringLiteral("Question %1?").arg(row, 2, 10, QLatin1Char('0')); }

    exam::ExamChanges click(int row) { return model.Text1_Click(row); }
    // Typing adds to what the box holds.
    exam::ExamChanges type(int row, const QString &text)
    {
        return model.Text1_Change(row, model.row(row).typed + text);
    }
    exam::ExamChanges press(int row, int keyCode) { return model.Text1_KeyDown(row, keyCode); }
    void answer(int row, const QString &text)
    {
        click(row);
        type(row, text);
        press(row, exam::ExamModel::enterKey);
    }
    // Puts the student's text into the row's box and checks it, as leaving the row does.
    void check(int row, const QString &typed)
    {
        model.currentRow = std::int16_t(row);
        model.Text1_Change(row, typed);
        model.CheckAnswer();
        model.takeChanges();
    }

    const exam::RowState &row(int r) const { return model.row(r); }
    // Rows whose number and question are in the highlight blue.
    QList<int> blueRows() const
    {
        QList<int> rows;
        for (int r = 1; r <= model.rowCount(); ++r) {
            if (model.row(r).numberInk == exam::Ink::Blue && model.row(r).questionInk == exam::Ink::Blue)
                rows.append(r);
        }
        return rows;
    }
    // The cues played so far, by file name, oldest first.
    QStringList cues() const
    {
        QStringList names;
        for (platform::Cue cue : fake.cues.played)
            names.append(platform::cuePath(cue).section(QLatin1Char('\\'), -1).chopped(4));
        return names;
    }
    void forgetCues() { fake.cues.played.clear(); }
    void runClockOut()
    {
        for (int tick = 0; tick < 100000 && model.state() == exam::ExamState::Running; ++tick)
            model.Timer1_Timer();
    }
};

} // namespace testing
