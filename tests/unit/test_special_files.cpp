// Named pipes, sockets and devices where a data file should be: never waited on, read as missing.
#include "ExamModelAccess.h"
#include "ExamSheet.h"
#include "FakeServices.h"
#include "Probe.h"
#include "Program.h"
#include "ProgramFolder.h"
#include "core/platform/CuePlayer.h"
#include "core/platform/Files.h"
#include "core/platform/RuntimeError.h"
#include "core/platform/SoundOutput.h"
#include "ui/platform/AnimatedPicture.h"
#include "ui/shell/SplashWindow.h"

#include <QFile>
#include <QTest>

#include <thread>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using platform::RuntimeError;

namespace {

// A named pipe that tells whether anything opened it: the kernel reports each open to a
// watch on it. Opening a pipe to read waits for a writer, so a writer waits on it in a
// thread: with it a faulty reader finishes, and the test fails instead of hanging.
class WatchedPipe
{
public:
    explicit WatchedPipe(QByteArray path) : m_path(std::move(path))
    {
        if (::mkfifo(m_path.constData(), 0600) != 0)
            qFatal("cannot make a pipe at %s", m_path.constData());
        m_watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (m_watch < 0 || ::inotify_add_watch(m_watch, m_path.constData(), IN_OPEN) < 0)
            qFatal("cannot watch the pipe at %s", m_path.constData());
        m_writer = std::thread([this] {
            const int fd = ::open(m_path.constData(), O_WRONLY | O_CLOEXEC);
            if (fd >= 0)
                ::close(fd);
        });
    }
    ~WatchedPipe()
    {
        opened();
        ::close(m_watch);
    }

    // True when anything opened the pipe so far; then lets the writer go.
    bool opened()
    {
        if (!m_writer.joinable())
            return m_opened;
        alignas(inotify_event) char events[4096];
        m_opened = ::read(m_watch, events, sizeof events) > 0;
        const int fd = ::open(m_path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        m_writer.join();
        if (fd >= 0)
            ::close(fd);
        return m_opened;
    }

private:
    QByteArray m_path;
    int m_watch = -1;
    bool m_opened = false;
    std::thread m_writer;
};

void makeSocket(const QByteArray &path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (fd < 0 || std::size_t(path.size()) >= sizeof address.sun_path)
        qFatal("cannot make a socket at %s", path.constData());
    std::copy(path.begin(), path.end(), address.sun_path);
    if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0)
        qFatal("cannot bind a socket at %s", path.constData());
    ::close(fd);
}

RuntimeError::Number failureOf(const QByteArray &path)
{
    try {
        platform::readWholeFile(path);
    } catch (const RuntimeError &e) {
        return e.number();
    }
    return RuntimeError::Internal;
}

} // namespace

class TestSpecialFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readAsMissing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addRow("named pipe") << "pipe";
        QTest::addRow("link to a named pipe") << "link-to-pipe";
        QTest::addRow("socket") << "socket";
        QTest::addRow("link to a device") << "device";
        QTest::addRow("folder") << "folder";
    }
    void readAsMissing()
    {
        QFETCH(QString, kind);
        testing::ProgramFolder folder;
        folder.makeFolder(QStringLiteral("configuracion"));
        const QByteArray path = folder.path() + "/configuracion/tiempo.txt";
        std::optional<WatchedPipe> pipe;
        if (kind == "pipe") {
            pipe.emplace(path);
        } else if (kind == "link-to-pipe") {
            pipe.emplace(folder.path() + "/pipe");
            QCOMPARE(::symlink("../pipe", path.constData()), 0);
        } else if (kind == "socket") {
            makeSocket(path);
        } else if (kind == "device") {
            QCOMPARE(::symlink("/dev/zero", path.constData()), 0);
        } else {
            folder.makeFolder(QStringLiteral("configuracion/tiempo.txt"));
        }
        QCOMPARE(failureOf(path), RuntimeError::FileNotFound);
        if (pipe)
            QVERIFY2(!pipe->opened(), "the pipe was opened");
    }

    // Each reader of a data file meets the pipe as the file it stands for: the list's
    // run-time error, the default cue, no picture, the default top mark.
    void configurationListIsAPipe()
    {
        testing::ProgramFolder folder;
        folder.writeStandardData(2);
        ::unlink((folder.path() + "/configuracion/tiempo.txt").constData());
        WatchedPipe pipe(folder.path() + "/configuracion/tiempo.txt");
        testing::Program program(folder);
        testing::control<QPushButton>(*program.flow.splash(), "continueButton")->click();
        QCOMPARE(program.fake.dialogs.errors.size(), std::size_t(1));
        QCOMPARE(program.fake.dialogs.errors[0].number(), RuntimeError::FileNotFound);
        QCOMPARE(program.fake.process.endings, std::vector<int>{1});
        QVERIFY2(!pipe.opened(), "the pipe was opened");
    }

    void cueIsAPipe()
    {
        testing::ProgramFolder folder;
        folder.makeFolder(QStringLiteral("sonidos"));
        WatchedPipe pipe(folder.path() + "/sonidos/ADELANTE.WAV");
        platform::Files files(folder.path());
        // The cue is read as it plays: a pipe in its place is the missing file, and the
        // default sound plays instead.
        struct Heard : platform::SoundOutput
        {
            void start(platform::PcmSound sound) override { frames.push_back(sound.frames); }
            void stop() override { frames.push_back(QByteArray()); }
            std::vector<QByteArray> frames;
        } heard;
        QFile builtIn(QStringLiteral(":/tavelin/default.wav"));
        QVERIFY(builtIn.open(QIODevice::ReadOnly));
        const QByteArray defaultWav = builtIn.readAll();
        platform::CuePlayer cues(files, defaultWav, heard);
        cues.play(platform::Cue::Adelante);
        QVERIFY2(!pipe.opened(), "the pipe was opened");
        QCOMPARE(heard.frames.size(), std::size_t(1));
        QCOMPARE(heard.frames.front(), platform::parseWav(defaultWav)->frames);
    }

    void pictureAndTopMarkArePipes()
    {
        testing::ProgramFolder folder;
        folder.writeStandardData(2);
        folder.makeFolder(QStringLiteral("gifs"));
        WatchedPipe picture(folder.path() + "/gifs/6.gif");
        WatchedPipe topMark(folder.path() + "/configuracion/notamasalta.txt");
        testing::ExamSheet sheet(folder, 20, QStringLiteral("Grupo"), 2, testing::drawing({0, 1}, 2));
        sheet.start();
        QCOMPARE(sheet.form->model().rowCount(), 2);
        QCOMPARE(testing::control<platform::AnimatedPicture>(*sheet.form, "progressPicture")->movie(), nullptr);
        QCOMPARE(testing::ExamModelAccess::topMark(sheet.form->model()), 10);
        QVERIFY2(!picture.opened(), "the picture's pipe was opened");
        QVERIFY2(!topMark.opened(), "the top mark's pipe was opened");
    }
};

QTEST_MAIN(TestSpecialFiles)
#include "test_special_files.moc"
