/*
 * Previews a question source file and writes it as a group in the program folder. Choosing a file
 * runs openSource, which reads the file with readSource, plans it with planGroup and has showPlan
 * fill the summary, the table and the list of what was not taken. Nothing is written until
 * importGroup calls writeGroup. The source read, the plan and the judging switches last used for
 * the preview are kept between calls, so a new group name or folder rebuilds the preview only when
 * the switches change. The result line carries a failure flag that decides whether
 * updateImportButton may clear it.
 */
#include "ui/importing/ImportWindow.h"

#include "core/exam/JudgingSwitchFile.h"
#include "core/importing/GroupWriter.h"
#include "core/importing/SourceFormat.h"
#include "core/platform/Files.h"
#include "ui/importing/PreviewFindings.h"

#include <QCheckBox>
#include <QFile>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace importing {
namespace {

// The order matches the header labels in buildControls, and ColumnCount, being last, gives the
// number of columns.
enum Column { FileColumn, BannerColumn, QuestionColumn, AnswerColumn, ReviewColumn, ColumnCount };

QTableWidgetItem *cell(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    // Without Qt::ItemIsEditable the cell can be selected but not changed; the tooltip shows text
    // a narrow column cuts off.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setToolTip(text);
    return item;
}

} // namespace

ImportWindow::ImportWindow(QByteArray programFolder, Chooser chooseFile, Chooser chooseFolder, FolderWriting &folders,
                           const check::TextFit *fit, QWidget *parent)
    : QWidget(parent),
      m_programFolder(std::move(programFolder)),
      m_chooseFile(std::move(chooseFile)),
      m_chooseFolder(std::move(chooseFolder)),
      m_folders(folders),
      m_fit(fit)
{
    setWindowTitle(QStringLiteral("Importar preguntas"));
    setObjectName(QStringLiteral("importWindow"));
    // The controls are built before showFolder and updateImportButton use them; with no plan yet
    // the import button starts disabled.
    buildControls();
    showFolder();
    updateImportButton();
}

void ImportWindow::buildControls()
{
    auto *layout = new QVBoxLayout(this);

    auto *sourceRow = new QGridLayout;
    auto *sourceLabel = new QLabel(QStringLiteral("&Archivo:"), this);
    m_sourceEdit = new QLineEdit(this);
    m_sourceEdit->setObjectName(QStringLiteral("sourceEdit"));
    m_sourceEdit->setReadOnly(true);
    m_sourceEdit->setPlaceholderText(
        QStringLiteral("una hoja de cálculo guardada como texto (CSV), un archivo GIFT o un vocabulario .kvtml"));
    sourceLabel->setBuddy(m_sourceEdit);
    auto *chooseButton = new QPushButton(QStringLiteral("&Elegir archivo…"), this);
    chooseButton->setObjectName(QStringLiteral("chooseButton"));
    sourceRow->addWidget(sourceLabel, 0, 0);
    sourceRow->addWidget(m_sourceEdit, 0, 1);
    sourceRow->addWidget(chooseButton, 0, 2);
    layout->addLayout(sourceRow);

    m_summaryLabel = new QLabel(QStringLiteral("Elija un archivo para ver sus preguntas. No se escribe nada hasta "
                                               "pulsar «Importar»."),
                                this);
    m_summaryLabel->setObjectName(QStringLiteral("summaryLabel"));
    m_summaryLabel->setWordWrap(true);
    layout->addWidget(m_summaryLabel);

    m_table = new QTableWidget(0, ColumnCount, this);
    m_table->setObjectName(QStringLiteral("questionTable"));
    m_table->setHorizontalHeaderLabels({QStringLiteral("Archivo"), QStringLiteral("Rótulo"), QStringLiteral("Pregunta"),
                                        QStringLiteral("Respuesta"), QStringLiteral("Revisión")});
    m_table->horizontalHeader()->setSectionResizeMode(QuestionColumn, QHeaderView::Stretch);
    m_table->horizontalHeader()->setSectionResizeMode(ReviewColumn, QHeaderView::Stretch);
    m_table->verticalHeader()->setVisible(false);
    m_table->setWordWrap(true);
    m_table->setAccessibleName(QStringLiteral("Preguntas que se importarán"));
    layout->addWidget(m_table, 3);

    auto *notTakenLabel = new QLabel(QStringLiteral("&Lo que no se toma:"), this);
    m_notTaken = new QPlainTextEdit(this);
    m_notTaken->setObjectName(QStringLiteral("notTakenText"));
    m_notTaken->setReadOnly(true);
    notTakenLabel->setBuddy(m_notTaken);
    layout->addWidget(notTakenLabel);
    layout->addWidget(m_notTaken, 1);

    auto *groupRow = new QGridLayout;
    auto *groupLabel = new QLabel(QStringLiteral("&Nombre del grupo:"), this);
    m_groupEdit = new QLineEdit(this);
    m_groupEdit->setObjectName(QStringLiteral("groupEdit"));
    groupLabel->setBuddy(m_groupEdit);
    m_replaceBox = new QCheckBox(QStringLiteral("&Reemplazar el grupo si ya existe"), this);
    m_replaceBox->setObjectName(QStringLiteral("replaceBox"));
    groupRow->addWidget(groupLabel, 0, 0);
    groupRow->addWidget(m_groupEdit, 0, 1);
    groupRow->addWidget(m_replaceBox, 0, 2);
    auto *folderCaption = new QLabel(QStringLiteral("Carpeta del programa:"), this);
    m_folderLabel = new QLabel(this);
    m_folderLabel->setObjectName(QStringLiteral("folderLabel"));
    m_folderLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *folderButton = new QPushButton(QStringLiteral("&Cambiar…"), this);
    folderButton->setObjectName(QStringLiteral("folderButton"));
    groupRow->addWidget(folderCaption, 1, 0);
    groupRow->addWidget(m_folderLabel, 1, 1);
    groupRow->addWidget(folderButton, 1, 2);
    layout->addLayout(groupRow);

    m_importButton = new QPushButton(QStringLiteral("&Importar"), this);
    m_importButton->setObjectName(QStringLiteral("importButton"));
    layout->addWidget(m_importButton, 0, Qt::AlignRight);

    m_resultLabel = new QLabel(this);
    m_resultLabel->setObjectName(QStringLiteral("resultLabel"));
    m_resultLabel->setWordWrap(true);
    m_resultLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_resultLabel);

    connect(chooseButton, &QPushButton::clicked, this, [this] {
        const QString path = m_chooseFile(this);
        // An empty path, as from a cancelled chooser, leaves the current source and plan as they
        // are.
        if (!path.isEmpty())
            openSource(path);
    });
    connect(folderButton, &QPushButton::clicked, this, [this] {
        const QString path = m_chooseFolder(this);
        if (path.isEmpty())
            return;
        // The folder is kept as encoded file-name bytes; the switches file is read from it, so the
        // preview is reviewed for the new folder.
        m_programFolder = QFile::encodeName(path);
        showFolder();
        reviewForGroup();
    });
    connect(m_groupEdit, &QLineEdit::textChanged, this, &ImportWindow::updateImportButton);
    connect(m_groupEdit, &QLineEdit::textChanged, this, &ImportWindow::reviewForGroup);
    connect(m_importButton, &QPushButton::clicked, this, &ImportWindow::importGroup);
    resize(900, 640);
}

void ImportWindow::openSource(const QString &path)
{
    m_sourceEdit->setText(path);
    // The source is reset before reading, so a failed read leaves no earlier read behind.
    m_source = {path, {}};
    try {
        m_source.read = readSource(path, platform::readWholeFile(QFile::encodeName(path)));
    } catch (const std::exception &) {
        m_source.read.failure = QStringLiteral("no existe o no es un archivo normal.");
    }
    m_plan = m_source.read.failure.isEmpty() ? planGroup({m_source}) : GroupPlan{};
    // The suggested name may run updateImportButton and reviewForGroup through textChanged;
    // showPlan below runs for the new plan in any case.
    m_groupEdit->setText(suggestedGroupName(m_source));
    m_resultLabel->clear();
    showPlan();
    updateImportButton();
}

void ImportWindow::showPlan()
{
    const SourceRead &read = m_source.read;
    if (!read.failure.isEmpty()) {
        m_summaryLabel->setText(QStringLiteral("No se puede leer %1: %2")
                                    .arg(platform::lastComponent(QFile::encodeName(m_source.fileName)), read.failure));
    } else {
        // A format F, encoding E and 12 planned files give "F, E: 12 pregunta(s) que importar".
        QString summary = QStringLiteral("%1, %2: %3 pregunta(s) que importar")
                              .arg(read.format, read.encoding)
                              .arg(m_plan.files.size());
        if (!read.notTaken.empty())
            summary += QStringLiteral("; %1 no se toma(n) (abajo)").arg(read.notTaken.size());
        m_summaryLabel->setText(summary + QStringLiteral(". No se escribe nada hasta pulsar «Importar»."));
    }

    // The switches are remembered so reviewForGroup can tell whether a new group name or folder
    // changes the findings.
    m_switches = switchesForGroup();
    const std::vector<QStringList> findings = previewFindings(m_plan, m_fit, m_switches);
    // Setting the count drops rows left from an earlier, longer plan; every remaining row is
    // rewritten below.
    m_table->setRowCount(int(m_plan.files.size()));
    for (std::size_t i = 0; i < m_plan.files.size(); ++i) {
        const PlannedFile &file = m_plan.files[i];
        QStringList review = findings[i];
        for (const QString &note : file.notes)
            review.append(QStringLiteral("Nota: %1").arg(note));
        const int row = int(i);
        m_table->setItem(row, FileColumn, cell(file.name));
        m_table->setItem(row, BannerColumn, cell(file.lines.banner));
        m_table->setItem(row, QuestionColumn, cell(file.lines.question));
        m_table->setItem(row, AnswerColumn, cell(file.lines.key));
        // A file with no findings and no notes is reviewed as "Bien"; otherwise each finding and
        // note takes a line of its own.
        m_table->setItem(row, ReviewColumn, cell(review.isEmpty() ? QStringLiteral("Bien") : review.join(u'\n')));
    }
    m_table->resizeRowsToContents();

    QStringList leftovers;
    // Lines not taken come first, then the reader's notes, each with its line number in the
    // source.
    for (const Remark &remark : read.notTaken)
        leftovers.append(QStringLiteral("Línea %1: %2").arg(remark.line).arg(remark.text));
    for (const Remark &remark : read.notes)
        leftovers.append(QStringLiteral("Línea %1 (nota): %2").arg(remark.line).arg(remark.text));
    m_notTaken->setPlainText(leftovers.join(u'\n'));
}

void ImportWindow::reviewForGroup()
{
    // The preview is rebuilt only when the group's switches differ, not on every keystroke of the
    // name.
    if (switchesForGroup() != m_switches)
        showPlan();
}

exam::JudgingSwitches ImportWindow::switchesForGroup() const
{
    try {
        const platform::Files files(m_programFolder);
        // The switches file is resolved inside the program folder, then narrowed to the group name
        // typed now.
        return exam::JudgingSwitchFile::read(files.resolve(exam::switchFilePath)).forGroup(m_groupEdit->text());
    } catch (const std::exception &) {
        // A switches file that cannot be read judges as none; the checker reports it.
        return {};
    }
}

void ImportWindow::showFolder()
{
    m_folderLabel->setText(platform::pathForDisplay(m_programFolder));
}

void ImportWindow::updateImportButton()
{
    const QString problem = groupNameProblem(m_groupEdit->text());
    // Import needs at least one planned file and a group name with no problem.
    m_importButton->setEnabled(!m_plan.files.empty() && problem.isEmpty());
    // A name problem is shown as a failure only when there is something to import; otherwise an
    // earlier failure is cleared, while a success line, flagged false, stays, so the report of a
    // written group survives later edits of the name.
    if (!m_plan.files.empty() && !problem.isEmpty())
        tell(problem, true);
    else if (m_resultLabel->property("failure").toBool())
        tell({}, false);
}

void ImportWindow::tell(const QString &text, bool failure)
{
    m_resultLabel->setText(text);
    m_resultLabel->setProperty("failure", failure);
}

void ImportWindow::importGroup()
{
    const QString group = m_groupEdit->text();
    // The same conditions as the button's are checked again before anything is written.
    if (m_plan.files.empty() || !groupNameProblem(group).isEmpty())
        return;
    // The replace box decides whether an existing group may be overwritten; without it writeGroup
    // reports GroupExists and writes nothing.
    const WriteOutcome outcome = writeGroup(m_programFolder, group, m_plan, m_replaceBox->isChecked(), m_folders);
    switch (outcome.result) {
    case WriteOutcome::GroupExists:
        tell(QStringLiteral("Ya hay un grupo «%1»: no se ha escrito nada. Marque «Reemplazar el grupo si ya existe» "
                            "para cambiarlo por este.")
                 .arg(group),
             true);
        return;
    case WriteOutcome::Failed: tell(QStringLiteral("No se ha escrito nada: %1").arg(outcome.why), true); return;
    case WriteOutcome::Written: break;
    }
    // The guard above leaves at least one planned file, so first and last names exist: 12 files
    // from A to L read "…12 pregunta(s), de A a L.".
    QString text = QStringLiteral("%1 el grupo «%2» en %3: %4 pregunta(s), de %5 a %6.")
                       .arg(outcome.replaced ? QStringLiteral("Reemplazado") : QStringLiteral("Escrito"), group,
                            platform::pathForDisplay(outcome.folder))
                       .arg(m_plan.files.size())
                       .arg(m_plan.files.front().name, m_plan.files.back().name);
    if (m_plan.needsSeveralAnswers)
        text += u' ' + severalAnswersAdvice({group});
    tell(text, false);
    // The signal follows the shown result and carries the folder writeGroup reports.
    Q_EMIT groupWritten(group, outcome.folder);
}

} // namespace importing
