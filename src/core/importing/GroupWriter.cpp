/*
 * Writes a planned group as a whole. First it checks the name and the program folder, makes the
 * questions folder when it is absent, and looks for an existing group with a matching name. Every
 * file then goes into a hidden temporary folder, which is flushed and then moved to the new name
 * or exchanged with the existing group. Each failure after the temporary folder exists goes
 * through `abandon`, which removes it, so a half-written group never takes the group's name. All
 * changes to the file system go through the FolderWriting passed in.
 */
#include "core/importing/GroupWriter.h"

#include "core/platform/Files.h"
#include "core/platform/FolderEntries.h"

namespace importing {
namespace {

// The program lists groups whatever their letter case; two names that read alike are one group.
QByteArray existingGroup(const QByteArray &questions, const QString &group)
{
    // Both names are brought to NFC, so an "á" written as one character matches an "a" followed by
    // a combining accent. The result is the full path of the entry as it is spelled on disk, or
    // empty when no entry matches.
    const QString wanted = group.normalized(QString::NormalizationForm_C);
    for (const QByteArray &name : platform::visibleEntryNames(questions)) {
        const QString shown = platform::displayName(name).normalized(QString::NormalizationForm_C);
        if (shown.compare(wanted, Qt::CaseInsensitive) == 0)
            return questions + '/' + name;
    }
    return {};
}

WriteOutcome failed(const QString &why)
{
    // `result` keeps its default of Failed.
    WriteOutcome outcome;
    outcome.why = why;
    return outcome;
}

} // namespace

WriteOutcome writeGroup(const QByteArray &programFolder, const QString &group, const GroupPlan &plan, bool replace,
                        FolderWriting &folders)
{
    const QString problem = groupNameProblem(group);
    if (!problem.isEmpty())
        return failed(problem);
    if (!platform::Files::isFolder(programFolder))
        return failed(QStringLiteral("no existe la carpeta %1.").arg(platform::pathForDisplay(programFolder)));

    const QByteArray questions = platform::Files(programFolder).resolve(u"\\Preguntas");
    // The questions folder is made only when nothing exists at that path.
    if (!platform::entryExists(questions)) {
        const QString why = folders.makeFolder(questions);
        if (!why.isEmpty())
            return failed(QStringLiteral("no se puede crear %1: %2").arg(platform::pathForDisplay(questions), why));
    }

    const QByteArray existing = existingGroup(questions, group);
    WriteOutcome outcome;
    // A new group is named with the NFC form of the name, in UTF-8. An existing group keeps its
    // own spelling on disk.
    outcome.folder
        = existing.isEmpty() ? questions + '/' + group.normalized(QString::NormalizationForm_C).toUtf8() : existing;
    // With GroupExists, `folder` already points at the group that was found, so the caller can
    // show it or ask again with `replace`.
    if (!existing.isEmpty() && !replace) {
        outcome.result = WriteOutcome::GroupExists;
        outcome.why = QStringLiteral("ya hay un grupo «%1».").arg(platform::lastComponent(existing));
        return outcome;
    }
    // Only a folder can be replaced; an entry of any other kind ends the write.
    if (!existing.isEmpty() && platform::entryKind(existing) != platform::EntryKind::Folder)
        return failed(QStringLiteral("%1 no es una carpeta.").arg(platform::pathForDisplay(existing)));

    // The leading dot matches the rule in groupNameProblem that the program does not show such
    // folders.
    QByteArray temporary = questions + "/.importando-XXXXXX";
    QString why = folders.makeTemporaryFolder(temporary);
    if (!why.isEmpty())
        return failed(QStringLiteral("no se puede escribir en %1: %2").arg(platform::pathForDisplay(questions), why));
    // The lambda captures `temporary` by reference, so it removes whatever path that variable
    // holds when a later step fails.
    const auto abandon = [&](const QString &reason) {
        folders.removeTree(temporary);
        return failed(reason);
    };
    for (const PlannedFile &file : plan.files) {
        why = folders.writeNewFile(temporary + '/' + file.name.toUtf8(), file.bytes);
        if (!why.isEmpty())
            return abandon(QStringLiteral("no se puede escribir %1: %2").arg(file.name, why));
    }
    // The files are flushed before the rename, so the group appears under its name only once its
    // files are on disk.
    why = folders.flush(temporary);
    if (!why.isEmpty())
        return abandon(QStringLiteral("no se puede guardar en el disco: %1").arg(why));

    if (existing.isEmpty()) {
        why = folders.moveToFreeName(temporary, outcome.folder);
        if (!why.isEmpty())
            return abandon(QStringLiteral("no se puede poner el grupo en su sitio: %1").arg(why));
    } else {
        why = folders.exchange(temporary, existing);
        if (!why.isEmpty())
            return abandon(QStringLiteral("no se puede cambiar el grupo por el nuevo: %1").arg(why));
        // The old group now lies at the temporary name.
        folders.removeTree(temporary);
        // By this point the exchange has succeeded; the result of removing the old group is not
        // checked.
        outcome.replaced = true;
    }
    outcome.result = WriteOutcome::Written;
    return outcome;
}

} // namespace importing
