#include "ui/setup/Form1.h"

#include "core/shell/Module1.h"
#include "ui/platform/Accessibility.h"
#include "ui/platform/Twips.h"
#include "ui/platform/Widgets.h"
#include "ui/shell/Branding.h"

#include <QAccessible>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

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

// On this desktop a combo box reads out its text as its name, and a screen reader names it by
// the label that is its buddy; the field inside it, which has the focus, says it too.
void nameCombo(QComboBox *combo, QLabel *label, const QString &name)
{
    combo->lineEdit()->setAccessibleName(name);
    label->setBuddy(combo);
    // The heading in capitals says half of it, and a screen reader reads one label only.
    label->setAccessibleName(name);
}

} // namespace

Form1::Form1(shell::Module1 &module1, platform::Services &services)
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_module1(module1),
      m_services(services)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(shell::windowTitle());
    setWindowIcon(shell::programIcon());
    platform::describeWindow(this, shell::spokenWindowName(QStringLiteral("elección del examen")));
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
    nameCombo(Combo1, Label1[0], QStringLiteral("Tiempo en minutos"));
    Label1[2] = platform::makeLabel(this, QStringLiteral("Label1_2"), {4080, 3120, 3495, 495},
                                    platform::arialFont(18, true), purple);
    Label1[2]->setText(QStringLiteral("PREGUNTAS "));
    Combo2 = makeCombo(this, QStringLiteral("Combo2"), {4080, 3720, 3615, 525}, purple);
    nameCombo(Combo2, Label1[2], QStringLiteral("Número de preguntas"));

    Command1 = platform::makeButton(this, QStringLiteral("Command1"), {1440, 5400, 4815, 855},
                                    platform::arialFont(27.75, true), QColor(0x00, 0xFF, 0x00));
    Command1->setText(QStringLiteral("ACEPTAR"));

    // On entering the list a screen reader hears the list, not the group chosen in it.
    List1->installEventFilter(this);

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

bool Form1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == List1 && event->type() == QEvent::FocusIn) {
        // Once the list has told its own focus: its current entry takes it.
        QTimer::singleShot(0, this, [this] {
            if (!List1->hasFocus() || List1->currentRow() < 0)
                return;
            QAccessibleEvent entry(List1, QAccessible::Focus);
            entry.setChild(List1->currentRow());
            QAccessible::updateAccessibility(&entry);
        });
    }
    return QWidget::eventFilter(watched, event);
}
