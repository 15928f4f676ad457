// The window "Importar preguntas", offscreen: the table of questions with the checker's word,
// nothing written before "Importar", and what it says once it has written.
#include "ProgramFolder.h"
#include "check/TextFit.h"
#include "core/importing/FolderWriting.h"
#include "core/platform/Files.h"
#include "ui/importing/ImportWindow.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

using testing::ProgramFolder;

namespace {

// Sizes by characters, so that the checker's long-question finding shows without fonts.
class CountingFit : public check::TextFit
{
public:
    // Each size is the character count against a fixed limit of 20 for the banner, 60 for the
    // question and 40 for an answer, returned as whether it fits, the size and the limit. For
    // example, the topic "Ríos de España y Portugal" is 25 characters, which is over the banner's
    // 20, and the Sevilla question is well past 60. Both findings then show up in the review
    // column without any font.
    check::Fit banner(const QString &text) const override { return {text.size() <= 20, int(text.size()), 20}; }
    check::Fit question(const QString &text) const override { return {text.size() <= 60, int(text.size()), 60}; }
    check::Fit answer(const QString &text) const override { return {text.size() <= 40, int(text.size()), 40}; }
};

// Every file below a folder, relative to it.
QStringList filesBelow(const QByteArray &folder)
{
    QStringList files;
    QDir dir(QFile::decodeName(folder));
    // Hidden is included so that dot-files count too. Sorting by name keeps two listings of an
    // unchanged folder equal, which is what the before/after QCOMPAREs depend on.
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden, QDir::Name))
        files.append(name);
    // Recurses into each subfolder, skipping "." and "..". The inner paths come back relative to
    // that subfolder and get "name/" put in front, so the whole listing stays relative to the
    // folder first given.
    for (const QString &name : dir.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name))
        for (const QString &inner : filesBelow(QFile::encodeName(dir.filePath(name))))
            files.append(name + QLatin1Char('/') + inner);
    return files;
}

// The members are built in declaration order: folders, then fit, then window. The window's
// constructor is given folders and &fit, so both must stay declared above window, or it would
// receive objects not yet constructed.
struct Window
{
    // The first callback returns chosen whatever widget it is given, and the second returns an
    // empty string. A test that passes no path opens its source through openSource instead.
    explicit Window(const ProgramFolder &folder, QString chosen = {})
        : window(
            folder.path(), [chosen](QWidget *) { return chosen; }, [](QWidget *) { return QString(); }, folders, &fit)
    {
        window.show();
    }

    template <typename T>
    T *find(const char *name)
    {
        // Looks the control up by object name. A missing name stops the run with a message naming
        // it, rather than handing a null pointer to the test.
        T *found = window.findChild<T *>(QString::fromLatin1(name));
        if (!found)
            qFatal("no %s in the window", name);
        return found;
    }

    // The cell must hold an item, because item() is dereferenced without a check.
    QString cellText(int row, int column) { return find<QTableWidget>("questionTable")->item(row, column)->text(); }

    importing::SystemFolderWriting folders;
    CountingFit fit;
    importing::ImportWindow window;
};

// The source is semicolon-separated with CRLF line ends and a header row, followed by five rows.
// The two Austria rows share a question, and the last row has no answer, so the window is expected
// to show three questions.
const QByteArray teacherTable
    = QStringLiteral("Pregunta;Respuesta;Tema\r\n"
                     "¿Capital de Francia?;París;Europa\r\n"
                     "¿Cuál es el nombre completo del río que pasa por Sevilla y desemboca en Sanlúcar?;"
                     "Guadalquivir;Ríos de España y Portugal\r\n"
                     "¿Capital de Austria?;Viena;Europa\r\n"
                     "¿Capital de Austria?;Wien;Europa\r\n"
                     "Sin respuesta;;\r\n")
          .toUtf8();

} // namespace

class TestImportWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void showsTheQuestionsAndWritesNothingBeforeImport()
    {
        ProgramFolder folder;
        folder.writeStandardData();
        folder.writeBytes(QStringLiteral("fuentes/tabla.csv"), teacherTable);
        const QStringList before = filesBelow(folder.path());
        // chosen is the table's path, so clicking "chooseButton" below opens that file.
        Window shown(folder, QFile::decodeName(folder.path() + "/fuentes/tabla.csv"));

        QTest::mouseClick(shown.find<QPushButton>("chooseButton"), Qt::LeftButton);
        auto *table = shown.find<QTableWidget>("questionTable");
        // Five rows come down to three: the two Austria rows merge into one question, and "Sin
        // respuesta" goes to the not-taken list.
        QCOMPARE(table->rowCount(), 3);
        // Column 0 is the file name each question will get, numbered in order from 01.txt.
        QCOMPARE(shown.cellText(0, 0), QStringLiteral("01.txt"));
        QCOMPARE(shown.cellText(0, 1), QStringLiteral("Europa"));
        QCOMPARE(shown.cellText(0, 2), QStringLiteral("¿Capital de Francia?"));
        QCOMPARE(shown.cellText(0, 3), QStringLiteral("París"));
        QCOMPARE(shown.cellText(0, 4), QStringLiteral("Bien"));
        // The checker's own words about the question that does not fit, and the banner too wide.
        QVERIFY2(shown.cellText(1, 4).contains(QStringLiteral("la pregunta ocupa")), qPrintable(shown.cellText(1, 4)));
        // Row 1 carries two findings in one cell: the question over its 60-character limit and the
        // topic over the banner's 20.
        QVERIFY2(shown.cellText(1, 4).contains(QStringLiteral("no cabe en el pie")), qPrintable(shown.cellText(1, 4)));
        // The question asked twice is one with both answers, and the note says what it needs.
        QCOMPARE(shown.cellText(2, 3), QStringLiteral("Viena|Wien"));
        QVERIFY(shown.cellText(2, 4).contains(QStringLiteral("varias respuestas")));
        QVERIFY(shown.find<QPlainTextEdit>("notTakenText")
                    ->toPlainText()
                    .contains(QStringLiteral("Línea 6: la fila no tiene respuesta.")));
        QVERIFY(shown.find<QLabel>("summaryLabel")->text().contains(QStringLiteral("3 pregunta(s) que importar")));
        // The group name starts as the source file's name without its extension.
        QCOMPARE(shown.find<QLineEdit>("groupEdit")->text(), QStringLiteral("tabla"));

        // Choosing and reviewing leave the folder exactly as it was.
        QCOMPARE(filesBelow(folder.path()), before);

        shown.find<QLineEdit>("groupEdit")->setText(QStringLiteral("Geografía"));
        // The spy is made before the click so that it catches the emission.
        QSignalSpy written(&shown.window, &importing::ImportWindow::groupWritten);
        QTest::mouseClick(shown.find<QPushButton>("importButton"), Qt::LeftButton);
        QCOMPARE(written.size(), 1);
        QCOMPARE(filesBelow(folder.path() + "/Preguntas/Geografía"),
                 (QStringList{QStringLiteral("01.txt"), QStringLiteral("02.txt"), QStringLiteral("03.txt")}));
        const QString result = shown.find<QLabel>("resultLabel")->text();
        QVERIFY2(result.startsWith(QStringLiteral("Escrito el grupo «Geografía» en ")), qPrintable(result));
        QVERIFY2(result.contains(QStringLiteral("3 pregunta(s), de 01.txt a 03.txt.")), qPrintable(result));
        // The result names the switch line that the merged Austria key needs for this group.
        QVERIFY2(result.contains(QStringLiteral("«varias respuestas: Geografía»")), qPrintable(result));
    }

    // The review judges as the exam will: with the teacher's switches for the group as it is named, in the folder
    // chosen, so a key of several answers is no fault where "varias respuestas" is on.
    void theReviewJudgesWithTheGroupsSwitches()
    {
        ProgramFolder folder;
        folder.writeStandardData();
        // Only a group named "Capitales" gets "varias respuestas".
        folder.writeLines(QStringLiteral("configuracion/correccion.txt"),
                          {QStringLiteral("varias respuestas: Capitales")});
        folder.writeBytes(QStringLiteral("fuentes/tabla.csv"), teacherTable);
        Window shown(folder, QFile::decodeName(folder.path() + "/fuentes/tabla.csv"));
        QTest::mouseClick(shown.find<QPushButton>("chooseButton"), Qt::LeftButton);
        const auto severalAnswersNeeded
            = [&] { return shown.cellText(2, 4).contains(QStringLiteral("«varias respuestas» no está activado")); };
        QCOMPARE(shown.cellText(2, 3), QStringLiteral("Viena|Wien"));
        QVERIFY(severalAnswersNeeded());
        // The note disappears for "capitales", so the name in the switches file is matched without
        // regard to letter case. The review is redone as the group name changes, with no click.
        shown.find<QLineEdit>("groupEdit")->setText(QStringLiteral("capitales"));
        QVERIFY2(!severalAnswersNeeded(), qPrintable(shown.cellText(2, 4)));
        shown.find<QLineEdit>("groupEdit")->setText(QStringLiteral("Ríos"));
        QVERIFY(severalAnswersNeeded());
    }

    void anExistingGroupNeedsTheReplaceBox()
    {
        ProgramFolder folder;
        folder.writeStandardData();
        folder.writeBytes(QStringLiteral("g.gift"), "::Q::¿Capital de Italia?{=Roma}\n");
        const QStringList before = filesBelow(folder.path());
        // No path is chosen, so the source is opened straight through openSource.
        Window shown(folder);
        shown.window.openSource(QFile::decodeName(folder.path() + "/g.gift"));
        // The standard data already holds a group that the window takes as this one, so the first
        // import is refused.
        shown.find<QLineEdit>("groupEdit")->setText(QStringLiteral("grupo"));
        QTest::mouseClick(shown.find<QPushButton>("importButton"), Qt::LeftButton);
        QVERIFY(shown.find<QLabel>("resultLabel")
                    ->text()
                    .startsWith(QStringLiteral("Ya hay un grupo «grupo»: no se ha escrito nada.")));
        QCOMPARE(filesBelow(folder.path()), before);

        shown.find<QCheckBox>("replaceBox")->setChecked(true);
        QTest::mouseClick(shown.find<QPushButton>("importButton"), Qt::LeftButton);
        QVERIFY(shown.find<QLabel>("resultLabel")->text().startsWith(QStringLiteral("Reemplazado el grupo «grupo»")));
        // Once replaced, the listing holds only the new file, under the existing folder's spelling
        // "Grupo".
        QCOMPARE(filesBelow(folder.path() + "/Preguntas"), QStringList{QStringLiteral("Grupo/01.txt")});
    }

    void importIsOffUntilThereIsSomethingToWrite()
    {
        ProgramFolder folder;
        // There is no standard data, and the only question is multiple choice, which is not taken,
        // so there is nothing to import.
        folder.writeBytes(QStringLiteral("solo-opciones.gift"), "¿Color?{=azul ~rojo}\n");
        Window shown(folder);
        auto *import = shown.find<QPushButton>("importButton");
        // Import stays off before any source is opened.
        QVERIFY(!import->isEnabled());
        shown.window.openSource(QFile::decodeName(folder.path() + "/solo-opciones.gift"));
        QVERIFY(!import->isEnabled());
        QVERIFY(shown.find<QPlainTextEdit>("notTakenText")->toPlainText().contains(QStringLiteral("opción múltiple")));

        // This is a comma-separated row with no header, and it gives one importable question.
        folder.writeBytes(QStringLiteral("bien.csv"), "a,1\n");
        shown.window.openSource(QFile::decodeName(folder.path() + "/bien.csv"));
        QVERIFY(import->isEnabled());
        shown.find<QLineEdit>("groupEdit")->setText(QStringLiteral(".oculto"));
        // A group name starting with a dot turns Import off and explains why in the result label;
        // a valid name turns it back on and clears that label.
        QVERIFY(!import->isEnabled());
        QVERIFY(shown.find<QLabel>("resultLabel")->text().contains(QStringLiteral("punto")));
        shown.find<QLineEdit>("groupEdit")->setText(QStringLiteral("Bien"));
        QVERIFY(import->isEnabled());
        QVERIFY(shown.find<QLabel>("resultLabel")->text().isEmpty());
    }
};

// Creates the application and runs every private slot as a test.
QTEST_MAIN(TestImportWindow)
#include "test_import_window.moc"
