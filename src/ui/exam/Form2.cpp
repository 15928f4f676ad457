// The exam sheet's controls, as they stand when the window is made.
#include "ui/exam/Form2.h"

#include "ui/platform/Accessibility.h"
#include "ui/platform/AnimatedPicture.h"
#include "ui/platform/GroupFrame.h"
#include "ui/platform/LineControl.h"
#include "ui/platform/Services.h"
#include "ui/platform/Twips.h"
#include "ui/platform/Widgets.h"
#include "ui/shell/Branding.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <limits>

using platform::TwipRect;

namespace {

const QColor navy(0x00, 0x00, 0x80);
const QColor green(0x00, 0xC0, 0x00);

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

Form2::Form2(shell::Module1 &module1, platform::Services &services)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      model(module1, services.cues),
      m_module1(module1),
      m_services(services)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowIcon(shell::programIcon());
    platform::setClientSizeTwips(this, 11385, 8460);
    platform::setBackground(this, Qt::white);
    // No title to read out: the sheet is named for the screen reader.
    platform::describeWindow(this, QStringLiteral("Hoja de examen"));
    buildLayout();
    connectHandlers();
}

Form2::~Form2() = default;

void Form2::buildLayout()
{
    const QColor highlight = palette().color(QPalette::Highlight);
    const QFont bar = platform::arialFont(18, true);

    // The labels are made first so that every button and box lies in front of them.
    Label8[0] = platform::makeLabel(this, QStringLiteral("Label8_0"), {480, 120, 1335, 375}, bar, highlight);
    Label8[1] = platform::makeLabel(this, QStringLiteral("Label8_1"), {1800, 120, 1335, 375}, bar, highlight);
    Label9[0] = platform::makeLabel(this, QStringLiteral("Label9_0"), {2880, 120, 855, 375},
                                    platform::arialFont(18, false), green);
    Label9[0]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label10[0] = platform::makeLabel(this, QStringLiteral("Label10_0"), {3720, 120, 1455, 375}, bar, green);
    Label10[0]->setText(QStringLiteral("Aciertos"));
    Label10[1] = platform::makeLabel(this, QStringLiteral("Label10_1"), {5520, 120, 1335, 375}, bar, navy);
    Label10[1]->setText(QStringLiteral("NOTA"));
    Label9[1] = platform::makeLabel(this, QStringLiteral("Label9_1"), {6720, 120, 3615, 375}, bar, navy);
    constexpr exam::TwipBox banner = exam::bannerLabel;
    Label3 = platform::makeLabel(this, QStringLiteral("Label3"), {banner.left, banner.top, banner.width, banner.height},
                                 platform::arialFont(exam::bannerPoints, exam::bannerBold), QColor(0x80, 0x00, 0x80));
    Label3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    Command4
        = makePictureButton(this, QStringLiteral("Command4"), {10320, 0, 495, 615}, palette().color(QPalette::Button),
                            QStringLiteral(":/tavelin/mark.png"), QStringLiteral("Corregir el examen"));
    Command3 = makePictureButton(this, QStringLiteral("Command3"), {10800, 0, 495, 615}, QColor(0xFF, 0x00, 0x00),
                                 QStringLiteral(":/tavelin/leave.png"), QStringLiteral("Salir"));

    Picture1 = new platform::GroupFrame(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFrameShape(QFrame::Box);
    Picture1->setLineWidth(1);
    // A picture box's own background, the desktop's face colour: where the sheet has scrolled
    // away or ends above the bottom, the viewport shows it, not the sheet's white.
    platform::setBackground(Picture1, QApplication::palette().color(QPalette::Button));
    Picture1->setAccessibleName(QStringLiteral("Preguntas"));
    platform::setTwipRect(Picture1, {120, 720, 10215, 6495});

    Command2[0]
        = makePictureButton(this, QStringLiteral("Command2_0"), {10320, 720, 975, 3375}, QColor(0xFF, 0x00, 0xFF),
                            QStringLiteral(":/tavelin/up.png"), QStringLiteral("Subir"));
    Command2[1]
        = makePictureButton(this, QStringLiteral("Command2_1"), {10320, 4080, 975, 3135}, QColor(0x00, 0x00, 0xFF),
                            QStringLiteral(":/tavelin/down.png"), QStringLiteral("Bajar"));

    Command1 = platform::makeButton(this, QStringLiteral("Command1"), {1800, 7320, 7095, 1095},
                                    platform::arialFont(36, true), QColor(0x00, 0xFF, 0x00));
    Command1->setText(QStringLiteral("Inicio"));
    // The mark and leave buttons come first in the Tab order, yet "Inicio" has the focus when the sheet opens.
    Command1->setFocus();

    Gif89a1 = new platform::AnimatedPicture(this);
    Gif89a1->setObjectName(QStringLiteral("Gif89a1"));
    platform::setTwipRect(Gif89a1, {0, 7200, 1215, 1215});
    Gif89a1->hide();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(250);

    // The sheet: the picture box that scrolls inside the viewport. Its place counts from
    // the inside of the viewport's border, which stays drawn over the sheet's edges.
    auto *inside = new QWidget(Picture1);
    inside->setObjectName(QStringLiteral("Picture1_inside"));
    inside->setGeometry(Picture1->contentsRect());
    Picture2 = new QWidget(inside);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    platform::setBackground(Picture2, Qt::white);
    platform::setTwipRect(Picture2, {0, 0, 10215, 6495});

    Label4[0] = platform::makeLabel(Picture2, QStringLiteral("Label4_0"), {1200, 480, 4695, 975},
                                    platform::arialFont(24, true), Qt::black);
    Label4[0]->setText(QStringLiteral("PREGUNTA"));
    Label4[1] = platform::makeLabel(Picture2, QStringLiteral("Label4_1"), {6960, 480, 3015, 615},
                                    platform::arialFont(24, true), Qt::black);
    Label4[1]->setText(QStringLiteral("RESPUESTA"));

    Line1[0] = new platform::LineControl(Picture2);
    Line1[0]->setObjectName(QStringLiteral("Line1_0"));
    Line1[0]->setEnds(120, 1560, 9240, 1560);

    Label1[0] = platform::makeLabel(Picture2, QStringLiteral("Label1_0"), {120, 840, 735, 615},
                                    platform::arialFont(18, true), QColor(0x00, 0x00, 0x40));
    Label1[0]->setText(QStringLiteral("1-"));
    Label1[0]->hide();

    Text2[0] = new QPlainTextEdit(Picture2);
    Text2[0]->setObjectName(QStringLiteral("Text2_0"));
    Text2[0]->setFont(platform::arialFont(exam::questionPoints, exam::questionBold));
    Text2[0]->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Text2[0]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text2[0]->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Reached by the mouse only: Tab skips the question boxes.
    Text2[0]->setFocusPolicy(Qt::ClickFocus);
    Text2[0]->setTabChangesFocus(true);
    platform::setTextColour(Text2[0], Qt::black);
    // White even when the marked sheet is disabled, so the revealed rows read as before.
    platform::setBoxColour(Text2[0], Qt::white);
    constexpr exam::TwipBox question = exam::questionBox;
    platform::setTwipRect(Text2[0], {question.left, question.top, question.width, question.height});
    Text2[0]->hide();

    Text1[0] = new QLineEdit(Picture2);
    Text1[0]->setObjectName(QStringLiteral("Text1_0"));
    Text1[0]->setFont(platform::arialFont(18, true));
    Text1[0]->setAlignment(Qt::AlignCenter);
    // No length limit: a key of any length can be typed, and written back by the marking.
    Text1[0]->setMaxLength(std::numeric_limits<int>::max());
    platform::setBoxColour(Text1[0], QColor(0xFF, 0xC0, 0xFF));
    platform::setTextColour(Text1[0], Qt::black);
    platform::setTwipRect(Text1[0], {6840, 840, 3255, 555});
    Text1[0]->setText(QStringLiteral("?"));
    Text1[0]->hide();
}
