// An exam on the model alone, no window: a folder of numbered questions, the fakes, and the student's moves.
#pragma once

#include "Drawing.h"
#include "ExamModelAccess.h"
#include "FakeServices.h"
#include "NumberedBank.h"
#include "ProgramFolder.h"
#include "RegionalSettings.h"
#include "core/exam/ExamModel.h"
#include "core/platform/FileList.h"
#include "core/shell/ExamSettings.h"
#include "ui/exam/RowPool.h"

#include <QStringList>

#include <exception>

namespace testing {

// Cues count from the start on.
struct ExamOnModel : NumberedBank
{
    ProgramFolder folder;
    shell::ExamSettings settings;
    FakeServices fake{folder.path()};
    platform::FileList files;
    exam::ExamModel model{settings, fake.cues};

    explicit ExamOnModel(int rows, std::int16_t minutes = 20, bool started = true)
    {
        folder.writeStandardData(rows);
        settings.examMinutes = minutes;
        settings.questionGroup = QByteArrayLiteral("Grupo");
        settings.questionCount = rows;
        model.reset();
        model.setTopMark(10);
        // The picture travels to the left edge of the lower scroll button.
        model.setClock(minutes, 10320);
        files.setPath(platform::Files::entry(fake.files.resolve(u"\\Preguntas"), settings.questionGroup));
        fake.random.script = drawing(inOrder(rows), rows);
        model.drawQuestions(files, fake.random);
        if (started)
            model.start(files);
        fake.cues.played.clear();
    }

    // A step's failure is raised, as the view raises it once it has painted.
    static exam::ExamChanges raised(exam::ExamChanges changes)
    {
        if (changes.failure)
            std::rethrow_exception(changes.failure);
        return changes;
    }

    exam::ExamChanges click(int row) { return raised(model.enterRow(row)); }
    // Typing adds to what the box holds.
    exam::ExamChanges type(int row, const QString &text)
    {
        return raised(model.editAnswer(row, model.row(row).typed + text));
    }
    exam::ExamChanges press(int row, exam::SheetKey key) { return raised(model.pressKey(row, key)); }
    void answer(int row, const QString &text)
    {
        click(row);
        type(row, text);
        press(row, exam::SheetKey::Enter);
    }
    // Puts the student's text into the row's box and checks it, as leaving the row does.
    void check(int row, const QString &typed)
    {
        ExamModelAccess::setCurrentRow(model, std::int16_t(row));
        model.editAnswer(row, typed);
        ExamModelAccess::checkAnswer(model);
    }

    const exam::ExamRow &row(int r) const { return model.row(r); }
    // The colours the sheet paints row r's number, question and answer text in.
    QColor numberColour(int r) const { return exam::numberColour(model.row(r)); }
    QColor questionColour(int r) const { return exam::questionColour(model.row(r)); }
    QColor answerTextColour(int r) const { return exam::answerTextColour(model.row(r)); }
    // Rows whose number and question are in the highlight blue.
    QList<int> blueRows() const
    {
        QList<int> rows;
        for (int r = 1; r <= model.rowCount(); ++r) {
            if (numberColour(r) == blue && questionColour(r) == blue)
                rows.append(r);
        }
        return rows;
    }
    QStringList cues() const { return cueNames(fake.cues); }
    void forgetCues() { fake.cues.played.clear(); }
    void runClockOut()
    {
        testing::runClockOut([this] { model.tickClock(); },
                             [this] { return model.state() == exam::ExamState::Running; });
    }
};

} // namespace testing
