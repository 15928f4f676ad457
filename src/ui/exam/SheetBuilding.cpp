// "Inicio": the model reads the drawn question files; the sheet is sized for every row and shows those in sight.
#include "ui/exam/Form2.h"

#include "core/shell/Module1.h"
#include "ui/exam/RowAccessibility.h"
#include "ui/platform/Accessibility.h"
#include "ui/platform/AnimatedPicture.h"
#include "ui/platform/ErrorPolicy.h"
#include "ui/platform/Twips.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

// Every step is on its own: one that fails is dropped silently and the sheet is built on.
void Form2::Command1_Click()
{
    using platform::skipOnError;

    // The cue starts before the files are read.
    const exam::ExamChanges started = model.start(File1);
    rowsBuilt = model.rowCount();
    skipOnError([this] {
        // As tall as the last row's question box, and one row more.
        const platform::TwipRect question = platform::twipRect(Text2[0]);
        const float lastTop = question.top + exam::ExamModel::rowPitchTwips * float(rowsBuilt);
        platform::setTwipHeight(Picture2, lastTop + question.height + exam::ExamModel::rowPitchTwips);
    });
    skipOnError([&] { paint(started); });

    skipOnError([this] {
        Command1->hide();
        // The toolkit would hand the button's focus to the first answer box, where typing
        // would fill a row that was never entered. Rows are entered by the student.
        setFocus(Qt::OtherFocusReason);
    });
    skipOnError([this] { platform::announce(this, exam::spokenExamBegun(model.rowCount(), m_module1.examMinutes)); });
    skipOnError([this] {
        Timer1->start();
        Timer2->start();
    });
    skipOnError([this] { Gif89a1->setPictureFile(m_services.files.resolve(u"\\gifs\\6.gif")); });
    skipOnError([this] { Gif89a1->showPicture(); });
}
