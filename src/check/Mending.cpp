#include "check/Mending.h"

#include "check/TextShape.h"
#include "core/platform/Encodings.h"
#include "core/platform/FileReplacing.h"
#include "core/platform/Files.h"
#include "core/platform/FolderEntries.h"

#include <QStringList>

#include <cerrno>
#include <unistd.h>

namespace check {
namespace {

// Beside the file and hidden, so that a group folder does not gain a question; an
// original kept by an earlier mending is never overwritten.
QByteArray originalPath(const QByteArray &path)
{
    const QByteArray base = platform::folderOf(path) + "/." + platform::rawLastComponent(path) + ".orig";
    QByteArray candidate = base;
    for (int n = 2; platform::entryExists(candidate); ++n)
        candidate = base + QByteArray::number(n);
    return candidate;
}

// A file is mended by writing beside it, so its folder must take new files. When it will not,
// the teacher is told why and what to do, in place of the system's bare "permission denied".
QString whyFolderRefuses(const QByteArray &path)
{
    if (::access(platform::folderOf(path).constData(), W_OK | X_OK) == 0)
        return {};
    if (errno == EROFS)
        return QStringLiteral("su carpeta es de solo lectura (una carpeta compartida, quizá): arregle el archivo "
                              "donde se guarda el original");
    return QStringLiteral("no tiene permiso para escribir en su carpeta: pida que le añadan al grupo «tavelin» (y "
                          "vuelva a entrar en la sesión) o ejecute «sudo tavelin-check --arreglar»");
}

} // namespace

QString encodingName(Encoding encoding)
{
    switch (encoding) {
    case Encoding::Ansi: return QStringLiteral("Windows-1252");
    case Encoding::Utf8: return QStringLiteral("UTF-8");
    case Encoding::Utf8Bom: return QStringLiteral("UTF-8 con BOM");
    case Encoding::Utf16Bom: return QStringLiteral("UTF-16");
    }
    return {};
}

std::optional<MendPlan> planMend(const QByteArray &bytes, TextRole role)
{
    const TextShape shape = shapeOf(bytes, role);
    if (!shape.mended || *shape.mended == bytes)
        return std::nullopt;
    QStringList changes;
    if (!shape.readRight(role)) {
        const bool marked = shape.mended->startsWith(platform::utf8Mark);
        changes.append(
            QStringLiteral("pasado de %1 a %2")
                .arg(encodingName(shape.encoding), encodingName(marked ? Encoding::Utf8Bom : Encoding::Ansi)));
    }
    if (shape.loneLineFeeds > 0)
        changes.append(QStringLiteral("%1 final(es) de línea de Unix cambiados a CR LF").arg(shape.loneLineFeeds));
    return MendPlan{*shape.mended, changes.join(QStringLiteral("; "))};
}

std::vector<Mend> mendFiles(const std::vector<TextFile> &files)
{
    std::vector<Mend> mends;
    for (const auto &[path, role] : files) {
        QByteArray bytes;
        try {
            bytes = platform::readWholeFile(path);
        } catch (const std::exception &) {
            continue;
        }
        const std::optional<MendPlan> plan = planMend(bytes, role);
        if (!plan)
            continue;
        Mend mend{path, plan->what, originalPath(path), whyFolderRefuses(path)};
        if (mend.failure.isEmpty())
            mend.failure = platform::replaceKeepingOriginal(path, plan->bytes, mend.original);
        if (!mend.failure.isEmpty())
            mend.original.clear();
        mends.push_back(mend);
    }
    return mends;
}

} // namespace check
