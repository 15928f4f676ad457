// Loading the exam sheet: placing it, resetting the exam state, the clock figures and the top mark.
#include "ui/exam/Form2.h"

#include "ui/platform/ErrorPolicy.h"
#include "core/platform/Numbers.h"
#include "core/platform/RandomSource.h"
#include "core/platform/TextReader.h"
#include "ui/platform/Twips.h"
#include "ui/shell/Centring.h"
#include "core/shell/Module1.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <cmath>

namespace {

// The exam sheet sits this far above the centre of the screen.
constexpr int raiseAboveCentreTwips = 200;
// Animation steps per second of the clock.
constexpr float stepsPerSecond = 4;

} // namespace

// Every step is on its own: one that fails is dropped silently and loading goes on.
void Form2::Form_Load()
{
    using platform::skipOnError;

    skipOnError([this] { shell::centreWindow(this, m_services.screen, raiseAboveCentreTwips); });
    skipOnError([this] { m_services.random.seedFromClock(); });
    skipOnError([this] {
        currentRow = 0;
        highlightedRow = 0;
        correctCount = 0;
        answerEntered = false;
        gifLeft = 0;
    });
    skipOnError([this] {
        Timer1->stop();
        Timer2->stop();
    });
    skipOnError([this] { Label8[0]->setText(QString::number(m_module1.examMinutes) + QStringLiteral(" min")); });
    // Beyond 546 minutes the seconds do not fit, and the clock starts from 0.
    skipOnError([this] { secondsLeft = platform::toInt16(double(m_module1.examMinutes) * 60); });
    // The picture should reach the scroll buttons as the time runs out.
    skipOnError([this] {
        if (secondsLeft == 0)
            throw platform::RuntimeError(platform::RuntimeError::DivisionByZero, QStringLiteral("secondsLeft"));
        const float step = platform::twipRect(Command2[1]).left / float(secondsLeft) / stepsPerSecond;
        gifStep = platform::toInt16(std::floor(step));
    });
    skipOnError([this] {
        // The same folder the set-up window lists the groups from. The list starts
        // empty, so a group folder that cannot be opened leaves no questions at all.
        if (m_module1.questionGroup.isEmpty())
            throw platform::RuntimeError(platform::RuntimeError::PathNotFound, QStringLiteral("\\Preguntas\\"));
        File1.setPath(platform::Files::entry(m_services.files.resolve(u"\\Preguntas"), m_module1.questionGroup));
    });
    skipOnError([this] {
        const QByteArray path = m_services.files.resolve(u"\\configuracion\\notamasalta.txt");
        if (!platform::Files::isFile(path)) {
            topMark = 10;
            return;
        }
        // An empty file or a number out of range leaves the top mark as it was.
        topMark = platform::toInt16(platform::leadingNumber(platform::TextReader::open(path).readLine()));
    });
    skipOnError([this] { DrawQuestions(); });
}
