// The set-up window's handlers. None traps an error: a failure ends the program.
#include "ui/setup/Form1.h"

#include "core/platform/Cues.h"
#include "core/platform/Files.h"
#include "core/platform/Numbers.h"
#include "core/platform/Process.h"
#include "core/setup/ConfigList.h"
#include "core/shell/ExamSettings.h"
#include "ui/platform/ErrorPolicy.h"
#include "ui/shell/Centring.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

// Centring runs first, before any list is filled. The group list must then hold at least one entry
// before either config file is read.
void Form1::Form_Load()
{
    shell::centreWindow(this, m_services.screen);
    FillGroupList();
    // With no group folder the list is empty, and loading stops on an invalid-index error that
    // names List1 rather than selecting nothing.
    if (List1->count() == 0)
        throw platform::RuntimeError(platform::RuntimeError::InvalidIndex, QStringLiteral("List1"));
    List1->setCurrentRow(0);
    ReadConfigList(Combo1, u"\\configuracion\\tiempo.txt");
    ReadConfigList(Combo2, u"\\configuracion\\preguntas.txt");
    // Both settings start from entry 0, the entry ReadConfigList made current, so what is shown
    // and what is stored agree until the user picks again. The count is read with leadingNumber
    // and the minutes with wholeNumber.
    m_settings.questionCount = platform::toInt32(platform::leadingNumber(Combo2->itemText(0)));
    m_settings.examMinutes = platform::toInt16(platform::wholeNumber(Combo1->itemText(0)));
}

// Adds one entry per subfolder of the resolved Preguntas folder, in the order subfolders returns
// them. Entries are appended to whatever List1 already holds.
void Form1::FillGroupList()
{
    const QByteArray folder = m_services.files.resolve(u"\\Preguntas");
    const std::vector<platform::DirEntry> groups = platform::Files::subfolders(folder);
    for (const platform::DirEntry &group : groups) {
        // The entry shows the name as the user reads it and stands for the folder's own
        // bytes, which alone tell apart two folders that read the same.
        auto *item = new QListWidgetItem(group.name);
        // List1_Click reads these raw bytes back through the same role into questionGroup.
        item->setData(groupFolderRole, platform::rawLastComponent(group.path));
        List1->addItem(item);
    }
}

// The list cue plays before the setting changes. With no current entry, questionGroup becomes an
// empty byte array.
void Form1::List1_Click()
{
    platform::untrapped(m_services, [this] {
        m_services.cues.play(platform::Cue::List);
        const QListWidgetItem *item = List1->currentItem();
        m_settings.questionGroup = item ? item->data(groupFolderRole).toByteArray() : QByteArray();
    });
}

// Minutes come from the leading number of the current text, narrowed to 16 bits by toInt16.
void Form1::Combo1_Click()
{
    platform::untrapped(m_services, [this] {
        m_settings.examMinutes = platform::toInt16(platform::leadingNumber(Combo1->currentText()));
    });
}

// Same as Combo1_Click, but the leading number is narrowed to 32 bits and becomes the question
// count.
void Form1::Combo2_Click()
{
    platform::untrapped(m_services, [this] {
        m_settings.questionCount = platform::toInt32(platform::leadingNumber(Combo2->currentText()));
    });
}

// The cue is started before accepted is emitted, so whatever the signal opens comes after the
// sound has begun.
void Form1::Command1_Click()
{
    platform::untrapped(m_services, [this] {
        m_services.cues.play(platform::Cue::Continuar);
        Q_EMIT accepted();
    });
}

// Once disabled, Combo2 takes no user choice, so questionCount keeps the value it had.
void Form1::lockQuestionCount()
{
    Combo2->setEnabled(false);
}

// Exit code 0: closing the set-up window counts as a normal end of the program.
void Form1::Form_Unload()
{
    m_services.process.endNow(0);
}

// Every close of the window, from its button or from the system, goes through Form_Unload first.
void Form1::closeEvent(QCloseEvent *event)
{
    Form_Unload();
    event->accept();
}

// Fills the combo from a file path taken relative to the program, makes entry 0 current and shows
// its text in the edit field.
void Form1::ReadConfigList(QComboBox *combo, QStringView relativePath)
{
    const QStringList entries = setup::readConfigList(m_services.files.resolve(relativePath));
    combo->addItems(entries);
    combo->setCurrentIndex(0);
    combo->setEditText(entries.first());
}
