// The teachers' window "Importar preguntas": a file's questions shown with what the checker
// would say of each, then written as a group only when asked.
#pragma once

#include "core/exam/JudgingSwitches.h"
#include "core/importing/FolderWriting.h"
#include "core/importing/GroupPlan.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace check {
class TextFit;
}

namespace importing {

class ImportWindow : public QWidget
{
    Q_OBJECT

public:
    // Each returns the path chosen, or nothing when the teacher cancels.
    using Chooser = std::function<QString(QWidget *parent)>;

    ImportWindow(QByteArray programFolder, Chooser chooseFile, Chooser chooseFolder, FolderWriting &folders,
                 const check::TextFit *fit, QWidget *parent = nullptr);

    // Reads a source and shows its questions; writes nothing.
    void openSource(const QString &path);
    // Writes the group shown, under the name given.
    void importGroup();

Q_SIGNALS:
    void groupWritten(const QString &group, const QByteArray &folder);

private:
    void buildControls();
    void showPlan();
    // The checker's word again when the group's name or folder gives it other switches.
    void reviewForGroup();
    // The teacher's switches for the group as named, from the chosen program folder.
    exam::JudgingSwitches switchesForGroup() const;
    void showFolder();
    void updateImportButton();
    void tell(const QString &text, bool failure);

    QByteArray m_programFolder;
    Chooser m_chooseFile;
    Chooser m_chooseFolder;
    FolderWriting &m_folders;
    const check::TextFit *m_fit;
    ReadSource m_source;
    GroupPlan m_plan;
    exam::JudgingSwitches m_switches;

    QLineEdit *m_sourceEdit = nullptr;
    QLabel *m_summaryLabel = nullptr;
    QTableWidget *m_table = nullptr;
    QPlainTextEdit *m_notTaken = nullptr;
    QLineEdit *m_groupEdit = nullptr;
    QCheckBox *m_replaceBox = nullptr;
    QLabel *m_folderLabel = nullptr;
    QPushButton *m_importButton = nullptr;
    QLabel *m_resultLabel = nullptr;
};

} // namespace importing
