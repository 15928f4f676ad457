#include "ui/setup/SetupWindow.h"

#include "core/platform/Cues.h"
#include "core/platform/Files.h"
#include "core/platform/Numbers.h"
#include "core/platform/Process.h"
#include "core/setup/ConfigList.h"
#include "core/shell/ExamSettings.h"
#include "ui/platform/Accessibility.h"
#include "ui/platform/ErrorPolicy.h"
#include "ui/platform/Twips.h"
#include "ui/platform/Widgets.h"
#include "ui/shell/Branding.h"
#include "ui/shell/Centring.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

namespace setup {
namespace {

using platform::TwipRect;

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

SetupWindow::SetupWindow(shell::ExamSettings &settings, platform::Services &services)
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_settings(settings),
      m_services(services)
{
    setObjectName(QStringLiteral("setupWindow"));
    setWindowTitle(shell::windowTitle());
    setWindowIcon(shell::programIcon());
    platform::describeWindow(this, shell::spokenWindowName(QStringLiteral("elección del examen")));
    platform::setClientSizeTwips(this, 8025, 6495);
    platform::setBackground(this, Qt::white);

    QLabel *groupHeading = platform::makeLabel(this, QStringLiteral("groupHeading"), {240, 360, 4215, 375},
                                               platform::arialFont(12, true), QColor(0xC0, 0x00, 0x00));
    groupHeading->setText(QStringLiteral("Selección del grupo de preguntas"));

    m_groupList = new QListWidget(this);
    m_groupList->setObjectName(QStringLiteral("groupList"));
    m_groupList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_groupList->setFont(platform::arialFont(14.25, true));
    {
        QPalette palette = m_groupList->palette();
        palette.setColor(QPalette::Base, QColor(0xFF, 0x80, 0x00));
        palette.setColor(QPalette::Text, Qt::white);
        m_groupList->setPalette(palette);
    }
    platform::setTwipRect(m_groupList, {480, 840, 3375, 4020});
    // The labels above the lists are headings in capitals with trailing blanks; the lists say what they choose.
    m_groupList->setAccessibleName(QStringLiteral("Grupo de preguntas"));

    const QColor green(0x00, 0xC0, 0x00);
    const QColor purple(0x80, 0x00, 0x80);
    QLabel *minutesHeading = platform::makeLabel(this, QStringLiteral("minutesHeading"), {4080, 1200, 3735, 495},
                                                 platform::arialFont(18, true), green);
    minutesHeading->setText(QStringLiteral("TIEMPO "));
    QLabel *minutesUnit = platform::makeLabel(this, QStringLiteral("minutesUnit"), {4800, 1560, 3375, 615},
                                              platform::arialFont(15.75, true), green);
    minutesUnit->setText(QStringLiteral("en minutos"));
    m_minutesCombo = makeCombo(this, QStringLiteral("minutesCombo"), {4080, 2040, 3615, 525}, green);
    nameCombo(m_minutesCombo, minutesHeading, QStringLiteral("Tiempo en minutos"));
    QLabel *countHeading = platform::makeLabel(this, QStringLiteral("countHeading"), {4080, 3120, 3495, 495},
                                               platform::arialFont(18, true), purple);
    countHeading->setText(QStringLiteral("PREGUNTAS "));
    m_countCombo = makeCombo(this, QStringLiteral("countCombo"), {4080, 3720, 3615, 525}, purple);
    nameCombo(m_countCombo, countHeading, QStringLiteral("Número de preguntas"));

    m_acceptButton = platform::makeButton(this, QStringLiteral("acceptButton"), {1440, 5400, 4815, 855},
                                          platform::arialFont(27.75, true), QColor(0x00, 0xFF, 0x00));
    m_acceptButton->setText(QStringLiteral("ACEPTAR"));

    // On entering the list a screen reader hears the list, not the group chosen in it.
    m_groupList->installEventFilter(this);

    setTabOrder(m_acceptButton, m_groupList);
    setTabOrder(m_groupList, m_minutesCombo);
    setTabOrder(m_minutesCombo, m_countCombo);
    m_acceptButton->setFocus();

    connect(m_groupList, &QListWidget::currentRowChanged, this, &SetupWindow::chooseGroup);
    // activated comes only from a choice in the list, by mouse or arrow keys, never from typing.
    connect(m_minutesCombo, &QComboBox::activated, this, &SetupWindow::chooseMinutes);
    connect(m_countCombo, &QComboBox::activated, this, &SetupWindow::chooseQuestionCount);
    connect(m_acceptButton, &QPushButton::clicked, this, &SetupWindow::accept);
}

void SetupWindow::load()
{
    shell::centreWindow(this, m_services.screen);
    fillGroupList();
    if (m_groupList->count() == 0)
        throw platform::RuntimeError(platform::RuntimeError::InvalidIndex, QStringLiteral("\\Preguntas"));
    m_groupList->setCurrentRow(0);
    readConfigList(m_minutesCombo, u"\\configuracion\\tiempo.txt");
    readConfigList(m_countCombo, u"\\configuracion\\preguntas.txt");
    m_settings.questionCount = platform::toInt32(platform::leadingNumber(m_countCombo->itemText(0)));
    m_settings.examMinutes = platform::toInt16(platform::wholeNumber(m_minutesCombo->itemText(0)));
}

void SetupWindow::fillGroupList()
{
    const QByteArray folder = m_services.files.resolve(u"\\Preguntas");
    const std::vector<platform::DirEntry> groups = platform::Files::subfolders(folder);
    for (const platform::DirEntry &group : groups) {
        // The entry shows the name as the user reads it and stands for the folder's own
        // bytes, which alone tell apart two folders that read the same.
        auto *item = new QListWidgetItem(group.name);
        item->setData(groupFolderRole, platform::rawLastComponent(group.path));
        m_groupList->addItem(item);
    }
}

void SetupWindow::chooseGroup()
{
    platform::untrapped(m_services, [this] {
        m_services.cues.play(platform::Cue::List);
        const QListWidgetItem *item = m_groupList->currentItem();
        m_settings.questionGroup = item ? item->data(groupFolderRole).toByteArray() : QByteArray();
    });
}

void SetupWindow::chooseMinutes()
{
    platform::untrapped(m_services, [this] {
        m_settings.examMinutes = platform::toInt16(platform::leadingNumber(m_minutesCombo->currentText()));
    });
}

void SetupWindow::chooseQuestionCount()
{
    platform::untrapped(m_services, [this] {
        m_settings.questionCount = platform::toInt32(platform::leadingNumber(m_countCombo->currentText()));
    });
}

void SetupWindow::accept()
{
    platform::untrapped(m_services, [this] {
        m_services.cues.play(platform::Cue::Continuar);
        Q_EMIT accepted();
    });
}

void SetupWindow::lockQuestionCount()
{
    m_countCombo->setEnabled(false);
}

// Closing the set-up window ends the program at once, whatever other windows are open.
bool SetupWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_groupList && event->type() == QEvent::FocusIn) {
        // Once the list has told its own focus: its current entry takes it.
        QTimer::singleShot(0, this, [this] {
            if (!m_groupList->hasFocus() || m_groupList->currentRow() < 0)
                return;
            QAccessibleEvent entry(m_groupList, QAccessible::Focus);
            entry.setChild(m_groupList->currentRow());
            QAccessible::updateAccessibility(&entry);
        });
    }
    return QWidget::eventFilter(watched, event);
}

void SetupWindow::closeEvent(QCloseEvent *event)
{
    m_services.process.endNow(0);
    event->accept();
}

void SetupWindow::readConfigList(QComboBox *combo, QStringView relativePath)
{
    const QStringList entries = setup::readConfigList(m_services.files.resolve(relativePath));
    combo->addItems(entries);
    combo->setCurrentIndex(0);
    combo->setEditText(entries.first());
}

} // namespace setup
