// The teachers' window "Importar preguntas": a file's questions shown with what the checker
// would say of each, then written as a group only when asked.
#pragma once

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
