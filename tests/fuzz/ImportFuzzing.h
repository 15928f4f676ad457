// What the importer's fuzz targets check of any reading: sound questions, files that hold every
// character taken, and a write that touches nothing but the group's folder.
#pragma once

#include "FuzzSupport.h"

#include "core/importing/GroupWriter.h"
#include "core/platform/AnsiText.h"
#include "core/platform/FolderEntries.h"
#include "core/platform/TextReader.h"

#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include <algorithm>

#include <dirent.h>

namespace fuzzing {

inline bool oneLineText(const QString &text)
{
    for (const QChar ch : text)
        if (ch == u'\r' || ch == u'\n' || ch.category() == QChar::Other_Control)
            return false;
    return text == text.trimmed();
}

inline std::vector<QByteArray> everyEntry(const QByteArray &folder)
{
    std::vector<QByteArray> names;
    if (DIR *dir = ::opendir(folder.constData())) {
        while (const dirent *entry = ::readdir(dir)) {
            const QByteArray name(entry->d_name);
            if (name != "." && name != "..")
                names.push_back(name);
        }
        ::closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The answers of a key written for several, split back at every bar no backslash escapes.
inline QStringList splitAnswers(const QString &key)
{
    QStringList answers{QString()};
    for (qsizetype i = 0; i < key.size(); ++i) {
        if (key[i] == u'\\' && i + 1 < key.size() && key[i + 1] == u'|') {
            answers.back().append(u'|');
            ++i;
        } else if (key[i] == u'|') {
            answers.append(QString());
        } else {
            answers.back().append(key[i]);
        }
    }
    return answers;
}

inline void checkFile(const importing::PlannedFile &file, const importing::SourceQuestion &question)
{
    FUZZ_CHECK(file.lines.banner == question.banner);
    FUZZ_CHECK(file.lines.question == question.question);
    if (question.answers.size() == 1)
        FUZZ_CHECK(file.lines.key == question.answers.front());
    else
        FUZZ_CHECK(splitAnswers(file.lines.key) == importing::writableAnswers(question.answers));
    const QString expected = file.lines.note + QStringLiteral("\r\n") + file.lines.banner + QStringLiteral("\r\n")
        + file.lines.question + QStringLiteral("\r\n") + file.lines.key + QStringLiteral("\r\n");
    if (file.utf8) {
        FUZZ_CHECK(file.bytes.startsWith("\xEF\xBB\xBF"));
        FUZZ_CHECK(QString::fromUtf8(file.bytes.mid(3)) == expected);
        return;
    }
    // The program's own reader gives back every character taken.
    FUZZ_CHECK(platform::decodeAnsi(file.bytes) == expected);
    platform::TextReader reader(file.bytes);
    reader.readLine();
    FUZZ_CHECK(reader.readLine() == file.lines.banner);
    FUZZ_CHECK(reader.readLine() == file.lines.question);
    FUZZ_CHECK(reader.readLine() == file.lines.key);
    FUZZ_CHECK(reader.atEnd());
}

// The real file system, but for the flush to the disk, which would slow every run down.
class UnflushedWriting : public importing::SystemFolderWriting
{
public:
    QString flush(const QByteArray &) override { return {}; }
};

// A program folder shared by every run: the group is written into it and must be all it holds.
inline void checkWrite(const importing::GroupPlan &plan)
{
    static QTemporaryDir folder;
    const QByteArray program = QFile::encodeName(folder.path());
    UnflushedWriting writing;
    const importing::WriteOutcome outcome
        = importing::writeGroup(program, QStringLiteral("Grupo"), plan, true, writing);
    FUZZ_CHECK(outcome.result == importing::WriteOutcome::Written);
    FUZZ_CHECK(everyEntry(program) == std::vector<QByteArray>{"Preguntas"});
    FUZZ_CHECK(everyEntry(program + "/Preguntas") == std::vector<QByteArray>{"Grupo"});
    const std::vector<QByteArray> written = everyEntry(program + "/Preguntas/Grupo");
    FUZZ_CHECK(written.size() == plan.files.size());
    for (std::size_t i = 0; i < written.size(); ++i)
        FUZZ_CHECK(written[i] == plan.files[i].name.toUtf8());
}

// Every question sound, every file true to it, and the group written where it belongs.
inline void checkImport(const importing::SourceRead &read, bool write = true)
{
    for (const importing::SourceQuestion &question : read.questions) {
        FUZZ_CHECK(question.line >= 1);
        FUZZ_CHECK(!question.question.isEmpty() && oneLineText(question.question));
        FUZZ_CHECK(oneLineText(question.banner));
        FUZZ_CHECK(!question.answers.isEmpty());
        for (const QString &answer : question.answers)
            FUZZ_CHECK(!answer.isEmpty() && oneLineText(answer));
    }
    for (const importing::Remark &remark : read.notTaken)
        FUZZ_CHECK(remark.line >= 0 && !remark.text.isEmpty());
    const importing::GroupPlan plan = importing::planGroup({{QStringLiteral("fuente"), read}});
    // Questions asked again are joined, so the files follow the first asking of each.
    QHash<QString, qsizetype> firstAsking;
    std::vector<importing::SourceQuestion> joined;
    for (const importing::SourceQuestion &question : read.questions) {
        const auto found = firstAsking.constFind(question.question);
        if (found == firstAsking.constEnd()) {
            firstAsking.insert(question.question, qsizetype(joined.size()));
            joined.push_back(question);
            continue;
        }
        for (const QString &answer : question.answers)
            if (!joined[std::size_t(*found)].answers.contains(answer))
                joined[std::size_t(*found)].answers.append(answer);
    }
    FUZZ_CHECK(joined.size() == plan.files.size());
    std::size_t next = 0;
    for (const importing::SourceQuestion &question : joined)
        checkFile(plan.files[next++], question);
    FUZZ_CHECK(next == plan.files.size());
    if (write && !plan.files.empty() && plan.files.size() <= 16)
        checkWrite(plan);
}

} // namespace fuzzing
