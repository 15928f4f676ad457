// A seeded monkey: random clicks, keys, closings and clock ticks into the whole program for a bounded time.
//
// Usage: tavelin_monkey [seconds = 15] [seed = from the clock]
// The program runs with the recording fakes: confirmation boxes are answered at random, and
// when the program would have ended (a confirmed leave, a closed set-up window, its last
// window closed, an error box) a fresh program starts on a folder drawn from a set (the
// sample data, long lines, odd names, a huge group). After every action it judges what the
// sheet shows (Judges.h). Exits non-zero when an error box was shown, a judgement failed or
// an action took over 2 s; aborts when an action has not come back within a minute;
// crashes and sanitizer reports stop it anyway.
#include "Judges.h"
#include "MonkeyData.h"
#include "Probe.h"
#include "Program.h"
#include "ProgramFolder.h"
#include "app/Application.h"
#include "core/platform/RuntimeError.h"
#include "ui/exam/ExamSheet.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <thread>

namespace {

enum class Action { Click, DoubleClick, RightClick, Key, Answer, Tick, Close, Start };

const char *actionName(Action action)
{
    switch (action) {
    case Action::Click: return "click";
    case Action::DoubleClick: return "double click";
    case Action::RightClick: return "right click";
    case Action::Key: return "key";
    case Action::Answer: return "right answer";
    case Action::Tick: return "clock ticks";
    case Action::Close: return "window close";
    case Action::Start: return "program start";
    }
    return "?";
}

// Read by the watchdog thread while the monkey works.
std::atomic<std::uint64_t> actionsDone{0};
std::atomic<Action> currentAction{Action::Start};

// Aborts, naming the action under way, when no action has finished for a minute: a modal
// loop, a dead lock or an endless loop would otherwise hang the run until CTest's timeout.
class Watchdog
{
public:
    Watchdog() : m_thread([this] { watch(); }) {}
    ~Watchdog()
    {
        m_stop = true;
        m_thread.join();
    }

private:
    void watch()
    {
        using namespace std::chrono_literals;
        std::uint64_t seen = actionsDone;
        auto since = std::chrono::steady_clock::now();
        while (!m_stop) {
            std::this_thread::sleep_for(100ms);
            const std::uint64_t now = actionsDone;
            if (now != seen) {
                seen = now;
                since = std::chrono::steady_clock::now();
            } else if (std::chrono::steady_clock::now() - since > 60s) {
                std::fprintf(stderr, "monkey: hang: action %llu (%s) has not returned for a minute\n",
                             static_cast<unsigned long long>(now + 1), actionName(currentAction));
                std::abort();
            }
        }
    }

    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

class Monkey
{
public:
    Monkey(const std::vector<monkey::DataFolder> &folders, std::uint64_t seed) : m_folders(folders), m_random(seed) {}

    void run(std::chrono::seconds length)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < std::chrono::milliseconds(length).count()) {
            QElapsedTimer took;
            took.start();
            if (!m_program) {
                startProgram();
                judge(monkey::judgePace(actionName(Action::Start), std::chrono::nanoseconds(took.nsecsElapsed())));
                took.restart();
            }
            exam::ExamSheet *form = m_program->flow.examSheet();
            const std::optional<monkey::MarkedSheet> marked = form ? monkey::markedSheet(*form) : std::nullopt;
            const qsizetype questionsAsked = m_program->fake.dialogs.questions.size();
            act();
            // Without the timers' own events, one seed replays the same run: the clock
            // moves only by the monkey's ticks.
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::X11ExcludeTimers);
            ++actionsDone;
            judge(monkey::judgePace(actionName(currentAction), std::chrono::nanoseconds(took.nsecsElapsed())));
            if ((form = m_program->flow.examSheet())) {
                judge(monkey::judgeCount(*form));
                if (marked)
                    judge(monkey::judgeMarkedSheet(*form, *marked,
                                                   m_program->fake.dialogs.questions.size() > questionsAsked));
            }
            // The program ends when asked to, and, as any Qt program, when its last window closes.
            if (!m_program->fake.process.endings.empty() || !m_program->fake.dialogs.errors.empty()
                || shownWindows().isEmpty())
                endProgram();
        }
        endProgram();
    }

    void report(std::chrono::seconds length) const
    {
        std::printf("monkey: %llu actions in %lld s: %d clicks, %d keys, %d right answers typed, %d ticks, "
                    "%d closings; %d programs started, %d exams started, %d rows answered right, %d exams marked, "
                    "%d questions asked, %d errors shown\n",
                    static_cast<unsigned long long>(actionsDone.load()), static_cast<long long>(length.count()),
                    m_clicks, m_keys, m_answers, m_ticks, m_closings, m_programs, m_examsStarted, m_rowsSolved,
                    m_examsMarked, m_questions, m_errors);
    }

    int errors() const { return m_errors; }
    int failures() const { return int(m_failures.size()); }

private:
    int below(int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(m_random)); }
    bool chance(double p) { return std::bernoulli_distribution(p)(m_random); }

    void judge(const std::optional<QString> &failure)
    {
        if (!failure)
            return;
        m_failures.append(*failure);
        std::fprintf(stderr, "monkey: action %llu on the %s folder: %s\n",
                     static_cast<unsigned long long>(actionsDone.load()), m_folderName, qPrintable(*failure));
    }

    void startProgram()
    {
        currentAction = Action::Start;
        const monkey::DataFolder &data = m_folders.at(std::size_t(below(int(m_folders.size()))));
        m_folderName = data.name;
        m_program = std::make_unique<testing::Program>(*data.folder);
        ++m_programs;
        auto &fake = m_program->fake;
        static_cast<app::Application *>(QCoreApplication::instance())->setServices(&fake.services);
        // Draws that differ from seed to seed; the distribution can round up to 1, which the
        // random source never gives.
        for (int i = 0; i < 4000; ++i) {
            const float r = std::uniform_real_distribution<float>(0.0f, 1.0f)(m_random);
            fake.random.script.push_back(std::min(r, std::nextafter(1.0f, 0.0f)));
        }
        // A question box is answered at random, and the clock may tick while it is open.
        fake.dialogs.whileOpen = [this] {
            m_program->fake.dialogs.answers = {chance(0.3)};
            if (chance(0.3))
                tick();
        };
    }

    void endProgram()
    {
        if (!m_program)
            return;
        auto &fake = m_program->fake;
        for (const platform::RuntimeError &error : fake.dialogs.errors)
            std::fprintf(stderr, "monkey: error box: %s\n", qPrintable(error.message()));
        m_errors += int(fake.dialogs.errors.size());
        m_questions += int(fake.dialogs.questions.size());
        if (exam::ExamSheet *form = m_program->flow.examSheet()) {
            if (form->model().state() != exam::ExamState::NotStarted)
                ++m_examsStarted;
            if (form->model().marked())
                ++m_examsMarked;
            for (int r = 1; r <= form->model().rowCount(); ++r)
                m_rowsSolved += form->model().row(r).verdict == exam::Verdict::Right ? 1 : 0;
        }
        static_cast<app::Application *>(QCoreApplication::instance())->setServices(nullptr);
        m_program.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QWidgetList shownWindows() const
    {
        QWidgetList shown;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->isVisible())
                shown.append(window);
        }
        return shown;
    }

    void act()
    {
        // Closing is rare: most closings end the program.
        const int roll = below(1000);
        if (roll < 450)
            click(roll < 380 ? Action::Click : roll < 420 ? Action::DoubleClick : Action::RightClick);
        else if (roll < 850)
            key();
        else if (roll < 900)
            answerRight();
        else if (roll < 995)
            tick();
        else
            closeWindow();
    }

    void click(Action kind)
    {
        currentAction = kind;
        const QWidgetList windows = shownWindows();
        if (windows.isEmpty())
            return;
        QWidget *window = windows.at(below(int(windows.size())));
        const QPoint at(below(std::max(1, window->width())), below(std::max(1, window->height())));
        QWidget *target = window->childAt(at);
        if (!target)
            target = window;
        const QPoint local = target->mapFrom(window, at);
        ++m_clicks;
        if (kind == Action::DoubleClick)
            QTest::mouseDClick(target, Qt::LeftButton, Qt::NoModifier, local);
        else
            QTest::mouseClick(target, kind == Action::RightClick ? Qt::RightButton : Qt::LeftButton, Qt::NoModifier,
                              local);
    }

    void key()
    {
        currentAction = Action::Key;
        struct Press
        {
            Qt::Key key;
            const char16_t *text;
        };
        static const Press presses[] = {
            {Qt::Key_A, u"a"},          {Qt::Key_E, u"e"},          {Qt::Key_S, u"s"},       {Qt::Key_P, u"P"},
            {Qt::Key_0, u"0"},          {Qt::Key_1, u"1"},          {Qt::Key_Aacute, u"á"},  {Qt::Key_Eacute, u"É"},
            {Qt::Key_Ntilde, u"ñ"},     {Qt::Key_Udiaeresis, u"ü"}, {Qt::Key_Return, u"\r"}, {Qt::Key_Enter, u"\r"},
            {Qt::Key_Up, u""},          {Qt::Key_Down, u""},        {Qt::Key_Tab, u"\t"},    {Qt::Key_Space, u" "},
            {Qt::Key_Backspace, u"\b"}, {Qt::Key_Escape, u"\x1b"},
        };
        QWidget *target = QApplication::focusWidget();
        if (!target) {
            const QWidgetList windows = shownWindows();
            if (windows.isEmpty())
                return;
            target = windows.at(below(int(windows.size())));
        }
        const Press &press = presses[below(int(std::size(presses)))];
        const QString text = QString::fromUtf16(press.text);
        ++m_keys;
        QTest::sendKeyEvent(QTest::Press, target, press.key, text, Qt::NoModifier);
        // The press may have closed or deleted the widget.
        if (QPointer<QWidget> still = QApplication::focusWidget())
            QTest::sendKeyEvent(QTest::Release, still, press.key, text, Qt::NoModifier);
    }

    // Random letters seldom make a right answer: now and then the answer box that has the
    // focus gets its row's expected answer, in any letter case, and usually an Enter.
    void answerRight()
    {
        currentAction = Action::Answer;
        exam::ExamSheet *form = m_program->flow.examSheet();
        if (!form)
            return;
        // Only the rows in sight, and the one holding the focus, have answer boxes.
        for (int r = 1; r <= form->model().rowCount(); ++r) {
            QLineEdit *box = testing::answerBox(*form, r);
            if (!box || box != QApplication::focusWidget())
                continue;
            ++m_answers;
            box->selectAll();
            // A long answer is pasted, in one piece; a read-only box (the marked sheet's) refuses a
            // paste as it refuses keys, which insert() alone would not.
            const QString &key = form->model().row(r).key;
            if (key.size() > 100 && !box->isReadOnly())
                box->insert(chance(0.5) ? key.toUpper() : key);
            for (QChar c : key.size() > 100 ? QString() : key) {
                const QChar typed = chance(0.5) ? c.toUpper() : c.toLower();
                QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(typed), Qt::NoModifier);
                if (QApplication::focusWidget() != box)
                    return;
            }
            if (chance(0.8))
                QTest::sendKeyEvent(QTest::Click, box, Qt::Key_Return, QStringLiteral("\r"), Qt::NoModifier);
            return;
        }
    }

    // A burst of the exam's own timer events, only while its timers run, as they would.
    void tick()
    {
        currentAction = Action::Tick;
        exam::ExamSheet *form = m_program ? m_program->flow.examSheet() : nullptr;
        if (!form)
            return;
        const int seconds = 1 + below(10);
        const auto running = [form] { return form->model().state() == exam::ExamState::Running; };
        for (int s = 0; s < seconds && running(); ++s) {
            ++m_ticks;
            testing::fire(testing::control<QTimer>(*form, "clockTimer"));
            for (int quarter = 0; quarter < 4 && running(); ++quarter)
                testing::fire(testing::control<QTimer>(*form, "pictureTimer"));
        }
    }

    void closeWindow()
    {
        currentAction = Action::Close;
        const QWidgetList windows = shownWindows();
        if (windows.isEmpty())
            return;
        ++m_closings;
        windows.at(below(int(windows.size())))->close();
    }

    const std::vector<monkey::DataFolder> &m_folders;
    const char *m_folderName = "";
    QStringList m_failures;
    std::mt19937_64 m_random;
    std::unique_ptr<testing::Program> m_program;
    int m_clicks = 0;
    int m_keys = 0;
    int m_answers = 0;
    int m_rowsSolved = 0;
    int m_ticks = 0;
    int m_closings = 0;
    int m_programs = 0;
    int m_examsStarted = 0;
    int m_examsMarked = 0;
    int m_questions = 0;
    int m_errors = 0;
};

// The offscreen platform's complaints about what it cannot do are noise here.
void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QStringLiteral("This plugin does not support")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

int main(int argc, char *argv[])
{
    qInstallMessageHandler(quietHandler);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    app::Application application(argc, argv);

    const std::chrono::seconds length(argc > 1 ? std::strtoll(argv[1], nullptr, 10) : 15);
    const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : std::random_device()();
    std::printf("monkey: seed %llu, %lld s (again: tavelin_monkey %lld %llu)\n", static_cast<unsigned long long>(seed),
                static_cast<long long>(length.count()), static_cast<long long>(length.count()),
                static_cast<unsigned long long>(seed));
    std::fflush(stdout);

    const std::vector<monkey::DataFolder> folders = monkey::layOutDataFolders();
    Monkey monkey(folders, seed);
    {
        Watchdog watchdog;
        monkey.run(length);
    }
    monkey.report(length);
    return monkey.errors() == 0 && monkey.failures() == 0 ? 0 : 1;
}
