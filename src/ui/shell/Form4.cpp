/*
 * Builds the splash window in code on a fixed-size client area measured in twips. Loading centres
 * the window; pressing its button starts the continue cue and emits continued. Each credit line is
 * stored in Label1 at the slot its own index names, so array order and on-screen order differ. The
 * widgets are public members, so code outside can reach them.
 */
#include "ui/shell/Form4.h"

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

using platform::TwipRect;

namespace {

// index is both the suffix of the label's object name and its slot in Label1. Each value from 0 to
// 6 is used exactly once, so every slot gets filled.
struct CreditLine
{
    int index;
    QString text;
    QColor colour;
    TwipRect rect;
    // Point size for the bold Arial font of the line.
    double points;
};

} // namespace

// The window has a title bar with a close button only and asks for a fixed size.
Form4::Form4(platform::Services &services)
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_services(services)
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(shell::windowTitle());
    setWindowIcon(shell::programIcon());
    // The set-up window has the same title: the screen reader tells the two apart.
    platform::describeWindow(this, shell::spokenWindowName(QStringLiteral("presentación")));
    // Client area of 6915 by 6345 twips; every rectangle below uses the same unit.
    platform::setClientSizeTwips(this, 6915, 6345);
    platform::setBackground(this, QColor(0xFF, 0x80, 0x00));

    // Drawn at its own size from the top-left corner: the window shows only part of it.
    Picture = new QLabel(this);
    Picture->setObjectName(QStringLiteral("Picture"));
    const QPixmap picture(QStringLiteral(":/tavelin/splash.png"));
    Picture->setPixmap(picture);
    Picture->setGeometry(0, 0, picture.width(), picture.height());

    // Rows run top to bottom from 240 to 4440 twips. The author line runs from -120 to 6975, past
    // both edges of the 6915-twip client area. The last row carries index 1.
    const std::array<CreditLine, 7> lines{{
        {0, QStringLiteral("Tavelin"), QColor(0x00, 0xFF, 0x00), {480, 240, 5895, 1335}, 48},
        {6, QStringLiteral("Software gratuito"), QColor(0x00, 0x00, 0x80), {480, 1560, 6015, 615}, 18},
        {2, QStringLiteral("Autor"), QColor(0x00, 0x80, 0x00), {480, 2160, 5895, 615}, 18},
        {3, QStringLiteral("Marta Ruiz Calvo"), QColor(0x00, 0x80, 0x00), {-120, 2640, 7095, 615}, 18},
        {4, shell::makerContact(), QColor(0x00, 0x00, 0xC0), {600, 3120, 5775, 615}, 18},
        {5, QStringLiteral("Octubre 2008"), QColor(0x80, 0x00, 0x00), {480, 3720, 6015, 615}, 18},
        {1, QStringLiteral("800x600 resolución mínima"), QColor(0x80, 0x00, 0x80), {480, 4440, 6015, 615}, 14.25},
    }};
    for (const CreditLine &line : lines) {
        QLabel *label = platform::makeLabel(this, QStringLiteral("Label1_%1").arg(line.index), line.rect,
                                            platform::arialFont(line.points, true), line.colour);
        label->setText(line.text);
        // Each line is centred across its own rectangle, not across the window.
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        // The index was checked above to cover 0 to 6, which keeps this within the seven slots.
        Label1[std::size_t(line.index)] = label;
    }

    Command1 = platform::makeButton(this, QStringLiteral("Command1"), {480, 5400, 5895, 810},
                                    platform::arialFont(27.75, true), QColor(0x00, 0xFF, 0x00));
    Command1->setText(QStringLiteral("CONTINUAR"));
    connect(Command1, &QPushButton::clicked, this, &Form4::Command1_Click);
    // The button holds the keyboard focus from the start, so the keyboard can press it straight
    // away.
    Command1->setFocus();
}

// Centring uses the outer size, so it depends on the client size the constructor already set.
void Form4::Form_Load()
{
    shell::centreWindow(this, m_services.screen);
}

// The cue starts before continued is emitted.
void Form4::Command1_Click()
{
    platform::untrapped(m_services, [this] {
        m_services.cues.play(platform::Cue::Continuar);
        Q_EMIT continued();
    });
}
