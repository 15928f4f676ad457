/*
 * Builds the splash window in code: an orange client area measured in twips, a background picture,
 * seven credit labels made from a table, and a CONTINUAR button. load centres the window on the
 * screen. Pressing the button starts the continue cue and then emits continued. No widget is kept
 * in a member, so the signal is the window's only link to the rest of the program. Each label is
 * found by the object name its table row gives it.
 */
#include "ui/shell/SplashWindow.h"

#include "core/platform/Cues.h"
#include "ui/platform/Accessibility.h"
#include "ui/platform/ErrorPolicy.h"
#include "ui/platform/Twips.h"
#include "ui/platform/Widgets.h"
#include "ui/shell/Branding.h"
#include "ui/shell/Centring.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace shell {
namespace {

using platform::TwipRect;

// name becomes the label's object name; rect is in twips; points is the size of the bold Arial
// font.
struct CreditLine
{
    const char *name;
    QString text;
    QColor colour;
    TwipRect rect;
    double points;
};

} // namespace

// Title bar and close button only, with a request for a fixed size.
SplashWindow::SplashWindow(platform::Services &services)
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_services(services)
{
    setObjectName(QStringLiteral("splashWindow"));
    setWindowTitle(shell::windowTitle());
    // Found unqualified because this code sits inside namespace shell.
    setWindowIcon(programIcon());
    // The set-up window has the same title: the screen reader tells the two apart.
    platform::describeWindow(this, shell::spokenWindowName(QStringLiteral("presentación")));
    // 6915 by 6345 twips; every rectangle below is measured against this.
    platform::setClientSizeTwips(this, 6915, 6345);
    platform::setBackground(this, QColor(0xFF, 0x80, 0x00));

    // Drawn at its own size from the top-left corner: the window shows only part of it.
    auto *background = new QLabel(this);
    background->setObjectName(QStringLiteral("background"));
    const QPixmap picture(QStringLiteral(":/tavelin/splash.png"));
    background->setPixmap(picture);
    background->setGeometry(0, 0, picture.width(), picture.height());

    // Rows are listed in their on-screen order, tops from 240 to 4440 twips, with the button below
    // at 5400. The author row spans -120 to 6975, wider than the client area on both sides.
    const std::array<CreditLine, 7> lines{{
        {"titleLabel", QStringLiteral("Tavelin"), QColor(0x00, 0xFF, 0x00), {480, 240, 5895, 1335}, 48},
        {"licenceLabel", QStringLiteral("Software gratuito"), QColor(0x00, 0x00, 0x80), {480, 1560, 6015, 615}, 18},
        {"authorCaption", QStringLiteral("Autor"), QColor(0x00, 0x80, 0x00), {480, 2160, 5895, 615}, 18},
        {"authorLabel", QStringLiteral("Marta Ruiz Calvo"), QColor(0x00, 0x80, 0x00), {-120, 2640, 7095, 615}, 18},
        {"contactLabel", makerContact(), QColor(0x00, 0x00, 0xC0), {600, 3120, 5775, 615}, 18},
        {"dateLabel", QStringLiteral("Octubre 2008"), QColor(0x80, 0x00, 0x00), {480, 3720, 6015, 615}, 18},
        {"screenLabel",
         QStringLiteral("800x600 resolución mínima"),
         QColor(0x80, 0x00, 0x80),
         {480, 4440, 6015, 615},
         14.25},
    }};
    for (const CreditLine &line : lines) {
        // Only Latin-1 names are expected here, as each name is converted with fromLatin1.
        QLabel *label = platform::makeLabel(this, QString::fromLatin1(line.name), line.rect,
                                            platform::arialFont(line.points, true), line.colour);
        label->setText(line.text);
        // Text is centred within each label's own rectangle and kept at its top.
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }

    // Spans 480 to 6375 twips across, the same width as the title row.
    QPushButton *continueButton = platform::makeButton(this, QStringLiteral("continueButton"), {480, 5400, 5895, 810},
                                                       platform::arialFont(27.75, true), QColor(0x00, 0xFF, 0x00));
    continueButton->setText(QStringLiteral("CONTINUAR"));
    connect(continueButton, &QPushButton::clicked, this, &SplashWindow::continueToSetup);
    // The keyboard can press the button as soon as the window shows.
    continueButton->setFocus();
}

// Centres by outer size with no raise, since raiseTwips keeps its default of 0.
void SplashWindow::load()
{
    centreWindow(this, m_services.screen);
}

// The cue is started before continued is emitted, so the next window follows the sound's start.
void SplashWindow::continueToSetup()
{
    platform::untrapped(m_services, [this] {
        m_services.cues.play(platform::Cue::Continuar);
        Q_EMIT continued();
    });
}

} // namespace shell
