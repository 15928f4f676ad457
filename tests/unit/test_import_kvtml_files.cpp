// The Spanish vocabulary lessons of Debian's kdeedu-kvtml-data, imported whole: every word and
// every comment of every active entry reaches a question file, and the checker's word on them.
#include "ProgramFolder.h"
#include "check/ProgramCheck.h"
#include "check/TextFit.h"
#include "core/importing/GroupWriter.h"
#include "core/importing/SourceFormat.h"
#include "core/platform/AnsiText.h"
#include "core/platform/Files.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

const QString lessons = QStringLiteral("/usr/share/apps/kvtml");

QString xmlText(QString text)
{
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    text.replace(QLatin1String("&quot;"), QLatin1String("\""));
    text.replace(QLatin1String("&apos;"), QLatin1String("'"));
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return text.trimmed();
}

// The questions a file of one language should give, read here with patterns alone:
// each active entry's comment asks for its word, and a comment asked again takes every word.
QList<QPair<QString, QString>> expectedQuestions(const QByteArray &bytes)
{
    static const QRegularExpression entry(QStringLiteral("<entry id=\"[^\"]*\"\\s*>(.*?)</entry>"),
                                          QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression text(QStringLiteral("<text>(.*?)</text>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression comment(QStringLiteral("<comment>(.*?)</comment>"),
                                            QRegularExpression::DotMatchesEverythingOption);
    QList<QPair<QString, QString>> questions;
    auto entries = entry.globalMatch(QString::fromUtf8(bytes));
    while (entries.hasNext()) {
        const QString body = entries.next().captured(1);
        if (body.contains(QLatin1String("<inactive>true</inactive>")))
            continue;
        const QString question = xmlText(comment.match(body).captured(1));
        const QString answer = xmlText(text.match(body).captured(1));
        bool joined = false;
        for (auto &known : questions) {
            if (known.first == question) {
                known.second += QLatin1Char('|') + answer;
                joined = true;
            }
        }
        if (!joined)
            questions.append({question, answer});
    }
    return questions;
}

// Lines 3 and 4 of a question file, in whichever of the two encodings it is written.
QPair<QString, QString> writtenQuestion(const QByteArray &path)
{
    QFile file(QFile::decodeName(path));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", path.constData());
    const QByteArray bytes = file.readAll();
    const QString text
        = bytes.startsWith("\xEF\xBB\xBF") ? QString::fromUtf8(bytes.mid(3)) : platform::decodeAnsi(bytes);
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    return {lines.value(2), lines.value(3)};
}

QStringList lessonFiles(const QString &language)
{
    QStringList files;
    for (const QString &name :
         QDir(lessons + QLatin1Char('/') + language).entryList({QStringLiteral("*.kvtml")}, QDir::Files, QDir::Name))
        files.append(lessons + QLatin1Char('/') + language + QLatin1Char('/') + name);
    return files;
}

} // namespace

class TestImportKvtmlFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(!lessonFiles(QStringLiteral("es")).isEmpty(),
                 "the Spanish lessons of kdeedu-kvtml-data are missing: run scripts/install-deps.sh");
    }

    void everyCharacterKept_data()
    {
        QTest::addColumn<QString>("file");
        for (const QString &file : lessonFiles(QStringLiteral("es")))
            QTest::newRow(qPrintable(file.section(u'/', -1))) << file;
        QTest::newRow("el/animals.kvtml") << lessons + QStringLiteral("/el/animals.kvtml");
    }

    void everyCharacterKept()
    {
        QFETCH(QString, file);
        QFile source(file);
        QVERIFY(source.open(QIODevice::ReadOnly));
        const QByteArray bytes = source.readAll();
        const auto expected = expectedQuestions(bytes);

        const importing::ReadSource read{file, importing::readSource(file, bytes)};
        QCOMPARE(read.read.failure, QString());
        const importing::GroupPlan plan = importing::planGroup({read});
        testing::ProgramFolder folder;
        importing::SystemFolderWriting system;
        const importing::WriteOutcome outcome
            = importing::writeGroup(folder.path(), QStringLiteral("Lección"), plan, false, system);
        if (expected.isEmpty()) {
            // A lesson whose every entry is switched off gives nothing to write.
            QVERIFY(plan.files.empty());
            return;
        }
        QCOMPARE(int(outcome.result), int(importing::WriteOutcome::Written));
        const std::vector<platform::DirEntry> written = platform::Files::plainFiles(outcome.folder);
        QCOMPARE(int(written.size()), int(expected.size()));
        for (std::size_t i = 0; i < written.size(); ++i)
            QCOMPARE(writtenQuestion(written[i].path), expected[qsizetype(i)]);
    }

    // What the checker of today still says of the imported lessons. Long questions and an
    // answer shared by two words are the teacher's to judge (warnings once the checker tells
    // warnings apart); the Greek lesson is written in UTF-8 with its mark, which today's
    // checker reads as Windows-1252: it reports the encoding and, through the misread bytes,
    // control characters, until question files with the mark are read as UTF-8.
    void whatTheCheckerStillSays()
    {
        testing::ProgramFolder folder;
        folder.writeStandardData();
        importing::SystemFolderWriting system;
        QStringList files = lessonFiles(QStringLiteral("es"));
        files.append(lessons + QStringLiteral("/el/animals.kvtml"));
        for (const QString &file : files) {
            QFile source(file);
            QVERIFY(source.open(QIODevice::ReadOnly));
            const importing::ReadSource read{file, importing::readSource(file, source.readAll())};
            const importing::GroupPlan plan = importing::planGroup({read});
            if (!plan.files.empty())
                QCOMPARE(
                    int(importing::writeGroup(folder.path(), importing::suggestedGroupName(read), plan, false, system)
                            .result),
                    int(importing::WriteOutcome::Written));
        }
        const check::FontTextFit fit;
        const check::ProgramReport report = check::checkProgramFolder(folder.path(), &fit);
        QSet<QString> spanish;
        QSet<QString> greek;
        for (const check::Finding &finding : report.findings) {
            // The folder's own lists, cues and sample group are not the importer's.
            if (!finding.file.startsWith(QStringLiteral("Preguntas/"))
                || finding.file.startsWith(QStringLiteral("Preguntas/Grupo/")))
                continue;
            (finding.file.startsWith(QStringLiteral("Preguntas/Ζώα/")) ? greek : spanish).insert(finding.name());
        }
        QVERIFY(!greek.isEmpty());
        const QSet<QString> judgement{QStringLiteral("question-too-long"), QStringLiteral("banner-too-wide"),
                                      QStringLiteral("repeated-key")};
        QVERIFY2(judgement.contains(spanish), qPrintable(QStringList(spanish.values()).join(u' ')));
        QVERIFY2((judgement + QSet<QString>{QStringLiteral("utf8-unencodable"), QStringLiteral("control-character")})
                     .contains(greek),
                 qPrintable(QStringList(greek.values()).join(u' ')));
    }
};

QTEST_MAIN(TestImportKvtmlFiles)
#include "test_import_kvtml_files.moc"
