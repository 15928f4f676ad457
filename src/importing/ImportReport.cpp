/*
 * Renders the importer's sources and groups either as lines for people or as one JSON document.
 * Both forms list the sources first and the groups after. Both add the several-answers advice only
 * for groups that were written and whose plan needs several answers. A failed source shows only
 * its failure, and a group not written shows only its reason.
 */
#include "importing/ImportReport.h"

#include "core/platform/Files.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace importing {
namespace {

QString located(const QString &file, int line)
{
    return line > 0 ? QStringLiteral("%1:%2").arg(file).arg(line) : file;
}

QString sourceSummary(const SourceReport &report)
{
    const SourceRead &read = report.source.read;
    if (!report.failure.isEmpty())
        return QStringLiteral("%1: no se puede leer: %2\n").arg(report.source.fileName, report.failure);
    // The first arg call fills %1 to %3 with the strings; the second fills %4 with the question
    // count.
    QString text = QStringLiteral("%1 (%2, %3): %4 pregunta(s) tomada(s)")
                       .arg(report.source.fileName, read.format, read.encoding)
                       .arg(read.questions.size());
    // The count of questions not taken is shown only when it is nonzero.
    if (!read.notTaken.empty())
        text += QStringLiteral(", %1 no").arg(read.notTaken.size());
    text += QStringLiteral(".\n");
    for (const Remark &remark : read.notTaken)
        text += QStringLiteral("%1: no tomada: %2\n").arg(located(report.source.fileName, remark.line), remark.text);
    for (const Remark &remark : read.notes)
        text += QStringLiteral("%1: nota: %2\n").arg(located(report.source.fileName, remark.line), remark.text);
    return text;
}

QString groupSummary(const GroupReport &report)
{
    const WriteOutcome &outcome = report.outcome;
    // Any result other than Written, whether the group exists or anything else, is told through
    // the reason alone.
    if (outcome.result != WriteOutcome::Written)
        return QStringLiteral("No se ha escrito el grupo «%1»: %2\n").arg(report.group, outcome.why);
    // The range shown runs from the first planned file's name to the last one's, in plan order.
    const auto &files = report.plan.files;
    QString text = QStringLiteral("%1 el grupo «%2» en %3: %4 archivo(s), de %5 a %6.\n")
                       .arg(outcome.replaced ? QStringLiteral("Reemplazado") : QStringLiteral("Escrito"), report.group,
                            platform::pathForDisplay(outcome.folder))
                       .arg(files.size())
                       .arg(files.front().name, files.back().name);
    // Each note gets its own line, naming the written file and where its question came from.
    for (const PlannedFile &file : files)
        for (const QString &note : file.notes)
            text += QStringLiteral("%1 (%2): %3\n").arg(file.name, located(file.source, file.line), note);
    return text;
}

QJsonArray remarksJson(const std::vector<Remark> &remarks)
{
    QJsonArray array;
    for (const Remark &remark : remarks)
        array.append(QJsonObject{{QStringLiteral("line"), remark.line}, {QStringLiteral("reason"), remark.text}});
    return array;
}

// A failed source carries only file and failure; a read one carries no failure key, so the
// presence of that key tells the two apart.
QJsonObject sourceJson(const SourceReport &report)
{
    const SourceRead &read = report.source.read;
    QJsonObject object{{QStringLiteral("file"), report.source.fileName}};
    if (!report.failure.isEmpty()) {
        object.insert(QStringLiteral("failure"), report.failure);
        return object;
    }
    object.insert(QStringLiteral("format"), read.format);
    object.insert(QStringLiteral("encoding"), read.encoding);
    object.insert(QStringLiteral("taken"), qint64(read.questions.size()));
    object.insert(QStringLiteral("notTaken"), remarksJson(read.notTaken));
    object.insert(QStringLiteral("notes"), remarksJson(read.notes));
    return object;
}

QJsonObject groupJson(const GroupReport &report)
{
    const bool written = report.outcome.result == WriteOutcome::Written;
    QJsonObject object{{QStringLiteral("group"), report.group}, {QStringLiteral("written"), written}};
    if (!written) {
        object.insert(QStringLiteral("reason"), report.outcome.why);
        // exists separates a group left alone because it is already there from any other refusal.
        object.insert(QStringLiteral("exists"), report.outcome.result == WriteOutcome::GroupExists);
        return object;
    }
    object.insert(QStringLiteral("folder"), platform::pathForDisplay(report.outcome.folder));
    object.insert(QStringLiteral("replaced"), report.outcome.replaced);
    QJsonArray files;
    for (const PlannedFile &file : report.plan.files) {
        // answer holds the file's key line; each file also keeps the source and line it came from.
        files.append(QJsonObject{{QStringLiteral("file"), file.name},
                                 {QStringLiteral("source"), file.source},
                                 {QStringLiteral("line"), file.line},
                                 {QStringLiteral("banner"), file.lines.banner},
                                 {QStringLiteral("question"), file.lines.question},
                                 {QStringLiteral("answer"), file.lines.key},
                                 {QStringLiteral("utf8"), file.utf8},
                                 {QStringLiteral("notes"), QJsonArray::fromStringList(file.notes)}});
    }
    object.insert(QStringLiteral("files"), files);
    return object;
}

// Only written groups whose plan needs several answers are listed, in the order of the groups.
QStringList groupsNeedingSwitch(const std::vector<GroupReport> &groups)
{
    QStringList names;
    for (const GroupReport &group : groups)
        if (group.outcome.result == WriteOutcome::Written && group.plan.needsSeveralAnswers)
            names.append(group.group);
    return names;
}

} // namespace

QString textReport(const std::vector<SourceReport> &sources, const std::vector<GroupReport> &groups)
{
    QString text;
    for (const SourceReport &source : sources)
        text += sourceSummary(source);
    for (const GroupReport &group : groups)
        text += groupSummary(group);
    const QStringList needing = groupsNeedingSwitch(groups);
    if (!needing.isEmpty())
        text += severalAnswersAdvice(needing) + u'\n';
    return text;
}

QByteArray jsonReport(const std::vector<SourceReport> &sources, const std::vector<GroupReport> &groups)
{
    QJsonArray sourceArray;
    for (const SourceReport &source : sources)
        sourceArray.append(sourceJson(source));
    QJsonArray groupArray;
    for (const GroupReport &group : groups)
        groupArray.append(groupJson(group));
    // severalAnswersSwitch is null when no written group needs it; the list of names is built once
    // for the test and again for the value.
    const QJsonObject root{{QStringLiteral("sources"), sourceArray},
                           {QStringLiteral("groups"), groupArray},
                           {QStringLiteral("severalAnswersSwitch"),
                            groupsNeedingSwitch(groups).isEmpty()
                                ? QJsonValue()
                                : QJsonValue(severalAnswersSwitch(groupsNeedingSwitch(groups)))}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

} // namespace importing
