// Loading the exam sheet: placing it, resetting the exam state, the clock figures and the top mark.
#include "ui/exam/Form2.h"

#include "core/platform/Numbers.h"
#include "core/platform/RandomSource.h"
#include "core/platform/TextReader.h"
#include "core/shell/ExamSettings.h"
#include "ui/exam/RowAccessibility.h"
#include "ui/platform/ErrorPolicy.h"
#include "ui/platform/Twips.h"
#include "ui/shell/Centring.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

// The exam sheet sits this far above the centre of the screen.
constexpr int raiseAboveCentreTwips = 200;

} // namespace

// Every step is on its own: one that fails is dropped silently and loading goes on.
void Form2::Form_Load()
{
    using platform::skipOnError;

    skipOnError([this] { shell::centreWindow(this, m_services.screen, raiseAboveCentreTwips); });
    skipOnError([this] { m_services.random.seedFromClock(); });
    skipOnError([this] { model.reset(); });
    skipOnError([this] {
        Timer1->stop();
        Timer2->stop();
    });
    skipOnError([this] {
        Label8[0]->setText(QString::number(m_settings.examMinutes) + QStringLiteral(" min"));
        exam::describeExamLength(Label8[0], m_settings.examMinutes);
    });
    // The picture should reach the scroll buttons as the time runs out.
    skipOnError([this] { model.setClock(m_settings.examMinutes, platform::twipRect(Command2[1]).left); });
    skipOnError([this] {
        // The same folder the set-up window lists the groups from. The list starts
        // empty, so a group folder that cannot be opened leaves no questions at all.
        if (m_settings.questionGroup.isEmpty())
            throw platform::RuntimeError(platform::RuntimeError::PathNotFound, QStringLiteral("\\Preguntas\\"));
        File1.setPath(platform::Files::entry(m_services.files.resolve(u"\\Preguntas"), m_settings.questionGroup));
    });
    skipOnError([this] {
        const QByteArray path = m_services.files.resolve(u"\\configuracion\\notamasalta.txt");
        if (!platform::Files::isFile(path)) {
            model.setTopMark(10);
            return;
        }
        // An empty file or a number out of range leaves the top mark as it was.
        model.setTopMark(platform::toInt16(platform::leadingNumber(platform::TextReader::open(path).readLine())));
    });
    skipOnError([this] { DrawQuestions(); });
}
