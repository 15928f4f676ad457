/*
 * Writes the findings and the mends out, as lines for people or as one indented JSON document.
 * Findings carry their own file name and message, while mends carry paths on disk that are turned
 * into names below the program folder.
 */
#include "check/Report.h"

#include "check/RelativeName.h"
#include "core/platform/Files.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

namespace check {

QString textReport(const Findings &findings)
{
    QString out;
    QSet<QString> files;
    for (const Finding &finding : findings) {
        out += finding.file;
        if (finding.line > 0)
            out += QLatin1Char(':') + QString::number(finding.line);
        out += QStringLiteral(": ") + finding.message() + QLatin1Char('\n');
        // The closing count is of distinct names, so three findings in one file count as one file.
        files.insert(finding.file);
    }
    if (findings.empty())
        out += QStringLiteral("Todo en orden: no hay nada que corregir.\n");
    else
        out += QStringLiteral("%1 problema(s) en %2 archivo(s) o carpeta(s).\n").arg(findings.size()).arg(files.size());
    return out;
}

QString textMends(const QByteArray &programFolder, const std::vector<Mend> &mends)
{
    QString out;
    for (const Mend &mend : mends) {
        const QString file = relativeName(programFolder, mend.path);
        // An empty failure marks a mend that worked; only then is the kept original named.
        if (mend.failure.isEmpty())
            out += QStringLiteral("Arreglado %1: %2 (el original queda en %3).\n")
                       .arg(file, mend.what, relativeName(programFolder, mend.original));
        else
            out += QStringLiteral("No se pudo arreglar %1 (%2): %3.\n").arg(file, mend.what, mend.failure);
    }
    if (mends.empty())
        out += QStringLiteral("No había nada que se pudiera arreglar sin perder texto.\n");
    return out;
}

QByteArray jsonReport(const QByteArray &programFolder, const Findings &findings, const std::vector<Mend> &mends)
{
    QJsonArray found;
    for (const Finding &finding : findings) {
        QJsonObject one{{QStringLiteral("file"), finding.file},
                        {QStringLiteral("kind"), finding.name()},
                        {QStringLiteral("message"), finding.message()}};
        // As in the text report, a whole-file finding has no "line" key; below, each mend gets
        // either "original" or "failure", never both.
        if (finding.line > 0)
            one.insert(QStringLiteral("line"), finding.line);
        found.append(one);
    }
    QJsonArray mended;
    for (const Mend &mend : mends) {
        QJsonObject one{{QStringLiteral("file"), relativeName(programFolder, mend.path)},
                        {QStringLiteral("change"), mend.what}};
        if (mend.failure.isEmpty())
            one.insert(QStringLiteral("original"), relativeName(programFolder, mend.original));
        else
            one.insert(QStringLiteral("failure"), mend.failure);
        mended.append(one);
    }
    QJsonObject root{{QStringLiteral("folder"), platform::pathForDisplay(programFolder)},
                     {QStringLiteral("findings"), found}};
    // "findings" is always present, even as an empty array, while "mended" appears only when there
    // were mends.
    if (!mends.empty())
        root.insert(QStringLiteral("mended"), mended);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

} // namespace check
