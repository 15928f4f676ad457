#include "ui/setup/Form1.h"

#include "core/shell/ExamSettings.h"
#include "ui/platform/Accessibility.h"
#include "ui/platform/Twips.h"
#include "ui/platform/Widgets.h"
#include "ui/shell/Branding.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using platform::TwipRect;

namespace {

QComboBox *makeCombo(QWidget *parent, const QString &name, const TwipRect &rect, const QColor &text)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setEditable(true);
    // Typed text must never become an entry or select one: only a choice from the list counts.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setDuplicatesEnabled(true);
    combo->setCompleter(nullptr);
    // Left to itself the combo box selects the entry that matches what was typed when
    // typing ends; here typing only changes what the field shows.
    QObject::disconnect(combo->lineEdit(), &QLineEdit::editingFinished, combo, nullptr);
    QObject::disconnect(combo->lineEdit(), &QLineEdit::returnPressed, combo, nullptr);
    combo->setFont(platform::arialFont(18, false));
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(1);
    platform::setTextColour(combo, text);
    platform::setTextColour(combo->lineEdit(), text);
    platform::setTwipRect(combo, rect);
    return combo;
}

// On this desktop a combo box reads out its text as its name; the field inside it, which
// has the focus, is where a screen reader looks for what the list chooses.
void nameCombo(QComboBox *combo, const QString &name)
{
    combo->setAccessibleName(name);
    combo->lineEdit()->setAccessibleName(name);
}

} // namespace

Form1::Form1(shell::ExamSettings &settings, platform::Services &services)
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_settings(settings),
      m_services(services)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(shell::windowTitle());
    setWindowIcon(shell::programIcon());
    platform::describeWindow(this);
    platform::setClientSizeTwips(this, 8025, 6495);
    platform::setBackground(this, Qt::white);

    Label2 = platform::makeLabel(this, QStringLiteral("Label2"), {240, 360, 4215, 375}, platform::arialFont(12, true),
                                 QColor(0xC0, 0x00, 0x00));
    Label2->setText(QStringLiteral("Selección del grupo de preguntas"));

    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    List1->setFont(platform::arialFont(14.25, true));
    {
        QPalette palette = List1->palette();
        palette.setColor(QPalette::Base, QColor(0xFF, 0x80, 0x00));
        palette.setColor(QPalette::Text, Qt::white);
        List1->setPalette(palette);
    }
    platform::setTwipRect(List1, {480, 840, 3375, 4020});
    // The labels above the lists are headings in capitals with trailing blanks; the lists say what they choose.
    List1->setAccessibleName(QStringLiteral("Grupo de preguntas"));

    const QColor green(0x00, 0xC0, 0x00);
    const QColor purple(0x80, 0x00, 0x80);
    Label1[0] = platform::makeLabel(this, QStringLiteral("Label1_0"), {4080, 1200, 3735, 495},
                                    platform::arialFont(18, true), green);
    Label1[0]->setText(QStringLiteral("TIEMPO "));
    Label1[1] = platform::makeLabel(this, QStringLiteral("Label1_1"), {4800, 1560, 3375, 615},
                                    platform::arialFont(15.75, true), green);
    Label1[1]->setText(QStringLiteral("en minutos"));
    Combo1 = makeCombo(this, QStringLiteral("Combo1"), {4080, 2040, 3615, 525}, green);
    nameCombo(Combo1, QStringLiteral("Tiempo en minutos"));
    Label1[2] = platform::makeLabel(this, QStringLiteral("Label1_2"), {4080, 3120, 3495, 495},
                                    platform::arialFont(18, true), purple);
    Label1[2]->setText(QStringLiteral("PREGUNTAS "));
    Combo2 = makeCombo(this, QStringLiteral("Combo2"), {4080, 3720, 3615, 525}, purple);
    nameCombo(Combo2, QStringLiteral("Número de preguntas"));

    Command1 = platform::makeButton(this, QStringLiteral("Command1"), {1440, 5400, 4815, 855},
                                    platform::arialFont(27.75, true), QColor(0x00, 0xFF, 0x00));
    Command1->setText(QStringLiteral("ACEPTAR"));

    setTabOrder(Command1, List1);
    setTabOrder(List1, Combo1);
    setTabOrder(Combo1, Combo2);
    Command1->setFocus();

    connect(List1, &QListWidget::currentRowChanged, this, &Form1::List1_Click);
    // activated comes only from a choice in the list, by mouse or arrow keys, never from typing.
    connect(Combo1, &QComboBox::activated, this, &Form1::Combo1_Click);
    connect(Combo2, &QComboBox::activated, this, &Form1::Combo2_Click);
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
}
