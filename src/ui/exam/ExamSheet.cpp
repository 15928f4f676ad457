#include "ui/exam/ExamSheet.h"

#include "core/exam/JudgingSwitchFile.h"
#include "core/platform/Numbers.h"
#include "core/platform/Process.h"
#include "core/platform/RandomSource.h"
#include "core/platform/TextReader.h"
#include "core/shell/ExamSettings.h"
#include "ui/exam/RowAccessibility.h"
#include "ui/exam/RowPool.h"
#include "ui/platform/Accessibility.h"
#include "ui/platform/AnimatedPicture.h"
#include "ui/platform/BoundedText.h"
#include "ui/platform/Dialogs.h"
#include "ui/platform/ErrorPolicy.h"
#include "ui/platform/GroupFrame.h"
#include "ui/platform/Services.h"
#include "ui/platform/Twips.h"
#include "ui/platform/UntitledWindow.h"
#include "ui/platform/Widgets.h"
#include "ui/shell/Branding.h"
#include "ui/shell/Centring.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

#include <exception>

namespace exam {
namespace {

using platform::TwipRect;

const QColor navy(0x00, 0x00, 0x80);
const QColor green(0x00, 0xC0, 0x00);

// The exam sheet sits this far above the centre of the screen.
constexpr int raiseAboveCentreTwips = 200;

// A picture says nothing to a screen reader: `spoken` says what the button does.
QPushButton *makePictureButton(QWidget *parent, const QString &name, const TwipRect &rect, const QColor &face,
                               const QString &picture, const QString &spoken)
{
    QPushButton *button = platform::makeButton(parent, name, rect, platform::arialFont(8, false), face);
    const QPixmap pixmap(picture);
    button->setIcon(QIcon(pixmap));
    button->setIconSize(pixmap.size());
    button->setAutoDefault(false);
    // Reached by Tab and pressed by Space, so that the keyboard does all the mouse does; a
    // click leaves the focus where it was, in the answer box.
    button->setFocusPolicy(Qt::TabFocus);
    button->setAccessibleName(spoken);
    return button;
}

} // namespace

ExamSheet::ExamSheet(shell::ExamSettings &settings, platform::Services &services)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      m_settings(settings),
      m_services(services),
      m_model(settings, services.cues)
{
    setObjectName(QStringLiteral("examSheet"));
    setWindowIcon(shell::programIcon());
    platform::setClientSizeTwips(this, 11385, 8460);
    platform::setBackground(this, Qt::white);
    // No title to read out: the sheet is named for the screen reader.
    platform::describeWindow(this, QStringLiteral("Hoja de examen"));
    // Nor one for the window manager to show, where the toolkit would name it after the program.
    platform::keepUntitled(this);
    buildLayout();
    connectHandlers();
}

ExamSheet::~ExamSheet() = default;

void ExamSheet::buildLayout()
{
    const QColor highlight = palette().color(QPalette::Highlight);
    const QFont bar = platform::arialFont(18, true);

    // The labels are made first so that every button and box lies in front of them.
    m_lengthLabel = platform::makeLabel(this, QStringLiteral("lengthLabel"), {480, 120, 1335, 375}, bar, highlight);
    m_clockLabel = platform::makeLabel(this, QStringLiteral("clockLabel"), {1800, 120, 1335, 375}, bar, highlight);
    m_countLabel = platform::makeLabel(this, QStringLiteral("countLabel"), {2880, 120, 855, 375},
                                       platform::arialFont(18, false), green);
    m_countLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QLabel *countCaption
        = platform::makeLabel(this, QStringLiteral("countCaption"), {3720, 120, 1455, 375}, bar, green);
    countCaption->setText(QStringLiteral("Aciertos"));
    QLabel *markCaption = platform::makeLabel(this, QStringLiteral("markCaption"), {5520, 120, 1335, 375}, bar, navy);
    markCaption->setText(QStringLiteral("NOTA"));
    m_markLabel = platform::makeLabel(this, QStringLiteral("markLabel"), {6720, 120, 3615, 375}, bar, navy);
    constexpr TwipBox banner = bannerLabel;
    m_bannerLabel = platform::makeLabel(this, QStringLiteral("bannerLabel"),
                                        {banner.left, banner.top, banner.width, banner.height},
                                        platform::arialFont(bannerPoints, bannerBold), QColor(0x80, 0x00, 0x80));
    m_bannerLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    m_markButton
        = makePictureButton(this, QStringLiteral("markButton"), {10320, 0, 495, 615}, palette().color(QPalette::Button),
                            QStringLiteral(":/tavelin/mark.png"), QStringLiteral("Corregir el examen"));
    m_leaveButton
        = makePictureButton(this, QStringLiteral("leaveButton"), {10800, 0, 495, 615}, QColor(0xFF, 0x00, 0x00),
                            QStringLiteral(":/tavelin/leave.png"), QStringLiteral("Salir"));

    m_viewport = new platform::GroupFrame(this);
    m_viewport->setObjectName(QStringLiteral("viewport"));
    m_viewport->setFrameShape(QFrame::Box);
    m_viewport->setLineWidth(1);
    // A picture box's own background, the desktop's face colour: where the sheet has scrolled
    // away or ends above the bottom, the viewport shows it, not the sheet's white.
    platform::setBackground(m_viewport, QApplication::palette().color(QPalette::Button));
    m_viewport->setAccessibleName(QStringLiteral("Preguntas"));
    platform::setTwipRect(m_viewport, {120, 720, 10215, 6495});

    m_scrollUpButton
        = makePictureButton(this, QStringLiteral("scrollUpButton"), {10320, 720, 975, 3375}, QColor(0xFF, 0x00, 0xFF),
                            QStringLiteral(":/tavelin/up.png"), QStringLiteral("Subir"));
    m_scrollDownButton
        = makePictureButton(this, QStringLiteral("scrollDownButton"), {10320, 4080, 975, 3135},
                            QColor(0x00, 0x00, 0xFF), QStringLiteral(":/tavelin/down.png"), QStringLiteral("Bajar"));

    m_startButton = platform::makeButton(this, QStringLiteral("startButton"), {1800, 7320, 7095, 1095},
                                         platform::arialFont(36, true), QColor(0x00, 0xFF, 0x00));
    m_startButton->setText(QStringLiteral("Inicio"));
    // The mark and leave buttons come first in the Tab order, yet "Inicio" has the focus when the sheet opens.
    m_startButton->setFocus();

    m_progressPicture = new platform::AnimatedPicture(this);
    m_progressPicture->setObjectName(QStringLiteral("progressPicture"));
    platform::setTwipRect(m_progressPicture, {0, 7200, 1215, 1215});
    m_progressPicture->hide();

    m_clockTimer = new QTimer(this);
    m_clockTimer->setObjectName(QStringLiteral("clockTimer"));
    m_clockTimer->setInterval(1000);
    m_pictureTimer = new QTimer(this);
    m_pictureTimer->setObjectName(QStringLiteral("pictureTimer"));
    m_pictureTimer->setInterval(250);

    // The sheet: the picture box that scrolls inside the viewport. Its place counts from
    // the inside of the viewport's border, which stays drawn over the sheet's edges.
    auto *inside = new QWidget(m_viewport);
    inside->setObjectName(QStringLiteral("viewportInside"));
    inside->setGeometry(m_viewport->contentsRect());
    m_sheet = new QWidget(inside);
    m_sheet->setObjectName(QStringLiteral("sheet"));
    platform::setBackground(m_sheet, Qt::white);
    platform::setTwipRect(m_sheet, {0, 0, 10215, 6495});

    QLabel *questionHeading = platform::makeLabel(m_sheet, QStringLiteral("questionHeading"), {1200, 480, 4695, 975},
                                                  platform::arialFont(24, true), Qt::black);
    questionHeading->setText(QStringLiteral("PREGUNTA"));
    QLabel *answerHeading = platform::makeLabel(m_sheet, QStringLiteral("answerHeading"), {6960, 480, 3015, 615},
                                                platform::arialFont(24, true), Qt::black);
    answerHeading->setText(QStringLiteral("RESPUESTA"));

    m_rows = new RowPool(m_sheet);
}

void ExamSheet::connectHandlers()
{
    connect(m_startButton, &QPushButton::clicked, this, &ExamSheet::start);
    connect(m_scrollUpButton, &QPushButton::clicked, this, [this] { scroll(ScrollDirection::Up); });
    connect(m_scrollDownButton, &QPushButton::clicked, this, [this] { scroll(ScrollDirection::Down); });
    connect(m_leaveButton, &QPushButton::clicked, this, &ExamSheet::askToLeave);
    connect(m_markButton, &QPushButton::clicked, this, &ExamSheet::askToMark);
    connect(m_clockTimer, &QTimer::timeout, this, &ExamSheet::tickClock);
    connect(m_pictureTimer, &QTimer::timeout, this, &ExamSheet::tickPicture);
    connect(m_rows, &RowPool::answerClicked, this, &ExamSheet::enterRow);
    connect(m_rows, &RowPool::keyPressed, this, &ExamSheet::pressKey);
    connect(m_rows, &RowPool::answerEdited, this, &ExamSheet::editAnswer);
    connect(m_rows, &RowPool::questionEdited, this, &ExamSheet::editQuestion);
    // A key no control of the sheet uses: the time left, spoken wherever the focus is.
    auto *timeLeft = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_T), this);
    connect(timeLeft, &QShortcut::activated, this, &ExamSheet::tellTimeLeft);
}

void ExamSheet::load()
{
    using platform::skipOnError;

    skipOnError([this] { shell::centreWindow(this, m_services.screen, raiseAboveCentreTwips); });
    skipOnError([this] { m_services.random.seedFromClock(); });
    skipOnError([this] { showChanges(m_model.reset()); });
    skipOnError([this] {
        m_clockTimer->stop();
        m_pictureTimer->stop();
    });
    skipOnError([this] {
        m_lengthLabel->setText(QString::number(m_settings.examMinutes) + QStringLiteral(" min"));
        describeExamLength(m_lengthLabel, m_settings.examMinutes);
    });
    // The picture should reach the scroll buttons as the time runs out.
    skipOnError(
        [this] { showChanges(m_model.setClock(m_settings.examMinutes, platform::twipRect(m_scrollDownButton).left)); });
    skipOnError([this] {
        // The same folder the set-up window lists the groups from. The list starts
        // empty, so a group folder that cannot be opened leaves no questions at all.
        if (m_settings.questionGroup.isEmpty())
            throw platform::RuntimeError(platform::RuntimeError::PathNotFound, QStringLiteral("\\Preguntas\\"));
        m_questionFiles.setPath(
            platform::Files::entry(m_services.files.resolve(u"\\Preguntas"), m_settings.questionGroup));
    });
    skipOnError([this] {
        const QByteArray path = m_services.files.resolve(u"\\configuracion\\notamasalta.txt");
        if (!platform::Files::isFile(path)) {
            showChanges(m_model.setTopMark(10));
            return;
        }
        // An empty file or a number out of range leaves the top mark as it was.
        showChanges(m_model.setTopMark(
            platform::toInt16(platform::leadingNumber(platform::TextReader::open(path).readLine()))));
    });
    skipOnError([this] {
        // The teacher's switches for this group; without the file, letter case alone gives way.
        const JudgingSwitchFile switches = JudgingSwitchFile::read(m_services.files.resolve(switchFilePath));
        showChanges(m_model.setJudging(switches.forGroup(platform::displayName(m_settings.questionGroup))));
    });
    skipOnError([this] { drawQuestions(); });
}

void ExamSheet::drawQuestions()
{
    showChanges(m_model.drawQuestions(m_questionFiles, m_services.random));
    m_rows->stretchRule();
}

// Every step is on its own: one that fails is dropped silently and the sheet is built on.
void ExamSheet::start()
{
    using platform::skipOnError;

    // The cue starts before the files are read. A failure there is no single step's to skip.
    const ExamChanges started = m_model.start(m_questionFiles);
    if (started.failure)
        std::rethrow_exception(started.failure);
    skipOnError([this] { platform::setTwipHeight(m_sheet, m_rows->sheetHeightFor(m_model.rowCount())); });
    skipOnError([&] { showChanges(started); });

    skipOnError([this] {
        m_startButton->hide();
        // The toolkit would hand the button's focus to the first answer box, where typing
        // would fill a row that was never entered. Rows are entered by the student.
        setFocus(Qt::OtherFocusReason);
    });
    skipOnError([this] { platform::announce(this, spokenExamBegun(m_model.rowCount(), m_settings.examMinutes)); });
    skipOnError([this] {
        m_clockTimer->start();
        m_pictureTimer->start();
    });
    skipOnError([this] { m_progressPicture->setPictureFile(m_services.files.resolve(u"\\gifs\\6.gif")); });
    skipOnError([this] { m_progressPicture->showPicture(); });
}

// The marked sheet takes no more input; its keys only go from row to row.
void ExamSheet::enterRow(int row)
{
    if (!m_model.marked())
        platform::untrapped(m_services, [&] { showChanges(m_model.enterRow(row)); });
}

void ExamSheet::pressKey(int row, SheetKey key)
{
    platform::skipOnError([&] { showChanges(m_model.pressKey(row, key)); });
}

void ExamSheet::keyPressEvent(QKeyEvent *event)
{
    const bool toRows = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Down;
    // Keys an answer box leaves unused come up here too: only the sheet's own count.
    const QWidget *focus = QApplication::focusWidget();
    const bool onSheet = !focus || focus == this;
    if (!toRows || !onSheet || m_model.state() == ExamState::NotStarted || m_model.rowCount() < 1) {
        QWidget::keyPressEvent(event);
        return;
    }
    platform::untrapped(m_services, [this] {
        // As a click into row 1 would: the focus first, then the row entered.
        m_rows->sync(m_model, 1);
        m_rows->focusAnswer(1);
        if (!m_model.marked())
            showChanges(m_model.enterRow(1));
    });
}

void ExamSheet::tellTimeLeft()
{
    switch (m_model.state()) {
    case ExamState::NotStarted: platform::announce(this, m_lengthLabel->accessibleName()); break;
    case ExamState::Running:
        // Before the clock's first tick it shows nothing: the whole exam is left.
        platform::announce(
            this, spokenTimeLeft(m_model.clockText().isEmpty() ? m_settings.examMinutes * 60 : m_model.clockSeconds()));
        break;
    case ExamState::Marked: platform::announce(this, QStringLiteral("Examen corregido")); break;
    }
}

void ExamSheet::editAnswer(int row, const QString &text)
{
    platform::untrapped(m_services, [&] { showChanges(m_model.editAnswer(row, text)); });
}

void ExamSheet::editQuestion(int row, const QString &text)
{
    platform::untrapped(m_services, [&] { showChanges(m_model.editQuestion(row, text)); });
}

void ExamSheet::scroll(ScrollDirection direction)
{
    platform::untrapped(m_services, [&] { showChanges(m_model.scroll(direction)); });
}

void ExamSheet::tickClock()
{
    platform::untrapped(m_services, [this] { showChanges(m_model.tickClock()); });
}

void ExamSheet::tickPicture()
{
    platform::untrapped(m_services, [this] { showChanges(m_model.tickPicture()); });
}

void ExamSheet::askToMark()
{
    platform::untrapped(m_services, [this] {
        if (!m_services.dialogs.confirm(this, QStringLiteral("¿Quieres que corrija este control?")))
            return;
        // Before "Inicio" there is no exam yet, so there is nothing to mark.
        if (m_model.state() != ExamState::NotStarted)
            showChanges(m_model.mark());
    });
}

void ExamSheet::askToLeave()
{
    platform::untrapped(m_services, [this] { leaveAfterYes(); });
}

bool ExamSheet::leaveAfterYes()
{
    if (!m_services.dialogs.confirm(this, QStringLiteral("¿Quieres salir de este programa?")))
        return false;
    m_services.process.endNow(0);
    return true;
}

void ExamSheet::closeEvent(QCloseEvent *event)
{
    // Closed by the window manager rather than the leave button: the same question, and
    // on No the exam goes on untouched.
    bool leaving = false;
    platform::untrapped(m_services, [&] { leaving = leaveAfterYes(); });
    if (leaving)
        event->accept();
    else
        event->ignore();
}

void ExamSheet::showChanges(const ExamChanges &changes)
{
    paint(changes);
    if (changes.failure)
        std::rethrow_exception(changes.failure);
}

void ExamSheet::paint(const ExamChanges &changes)
{
    const bool justMarked = changes.state && m_model.marked();
    if (justMarked)
        freezeSheet();
    if (changes.sheetTop)
        platform::setTwipTop(m_sheet, m_model.sheetTop());
    if (changes.sheetTop || changes.state || changes.focusRow != 0)
        m_rows->sync(m_model, changes.focusRow);
    // The focus moves before the row it enters is repainted: a box that reports a new text
    // before it has the focus is taken over silently by a screen reader, which then never reads
    // its question. A box that cannot take the focus leaves it where it was.
    if (changes.focusRow >= 1 && changes.focusRow <= ExamModel::maxRows)
        platform::skipOnError([&] { m_rows->focusAnswer(changes.focusRow); });
    if (changes.allRows) {
        m_rows->paintAll(m_model);
    } else {
        for (int r : changes.rows)
            m_rows->paintRow(m_model, r);
    }
    // A verdict is told as well as painted, before the marking it may complete is.
    if (changes.judgedRow != 0)
        tellVerdict(changes.judgedRow);
    if (changes.banner) {
        platform::setBannerText(m_bannerLabel, m_model.banner());
        platform::showWholeText(m_bannerLabel);
    }
    if (changes.score) {
        m_countLabel->setText(m_model.countText());
        platform::showWholeText(m_countLabel, QStringLiteral("Aciertos"));
        m_markLabel->setText(m_model.markText());
        platform::showWholeText(m_markLabel, QStringLiteral("Nota"));
    }
    if (justMarked) {
        // The clock shows 0 : 0 only when the time ran out.
        const bool timeUp = !m_model.clockText().isEmpty() && m_model.clockSeconds() == 0;
        platform::announce(this, spokenMarking(timeUp, m_model.countText(), m_model.rowCount(), m_model.markText()));
    }
    if (changes.clock) {
        m_clockLabel->setText(m_model.clockText());
        describeClock(m_clockLabel, m_model.clockSeconds());
        if (!m_model.marked())
            platform::announce(this, spokenWarning(m_model.clockSeconds()));
    }
    if (changes.picture)
        m_progressPicture->moveLeft(float(m_model.pictureLeft()));
}

void ExamSheet::freezeSheet()
{
    m_clockTimer->stop();
    m_pictureTimer->stop();
    m_progressPicture->hidePicture();
    // The scroll buttons lie outside the sheet and go on moving it.
    m_rows->closeToWriting();
}

// A verdict is told once: passing over a judged row again checks it again, and its
// description already says it.
void ExamSheet::tellVerdict(int row)
{
    const ExamRow &judged = m_model.row(row);
    const QString told = QString::number(int(judged.verdict)) + u' ' + judged.typed;
    if (m_toldVerdicts.value(row) == told)
        return;
    m_toldVerdicts.insert(row, told);
    announceVerdict(this, row, judged.verdict);
}

} // namespace exam
