/*
 * Describes what sits in a group folder besides plain files, recognises editor and package-manager
 * leftovers by name, and turns raw byte paths into slash-separated names as shown.
 */
#include "check/FolderEntries.h"

#include "core/platform/Files.h"
#include "core/platform/FolderEntries.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace check {

std::vector<OddEntry> oddEntries(const QByteArray &folder)
{
    std::vector<OddEntry> odd;
    for (const QByteArray &name : platform::visibleEntryNames(folder)) {
        const QByteArray path = folder + '/' + name;
        QString what;
        // Each kind becomes the Spanish phrase the NotAFile message quotes after "es", so it reads
        // as a noun with its article.
        switch (platform::entryKind(path)) {
        case platform::EntryKind::Regular: continue;
        case platform::EntryKind::BrokenLink: what = QStringLiteral("un enlace roto"); break;
        case platform::EntryKind::Unreadable: what = QStringLiteral("algo que no se puede leer"); break;
        case platform::EntryKind::Folder: what = QStringLiteral("una carpeta"); break;
        case platform::EntryKind::Pipe: what = QStringLiteral("una tubería con nombre"); break;
        case platform::EntryKind::Socket: what = QStringLiteral("un socket"); break;
        case platform::EntryKind::Device: what = QStringLiteral("un dispositivo"); break;
        case platform::EntryKind::Other: what = QStringLiteral("algo que no es un archivo normal"); break;
        }
        odd.push_back({path, what});
    }
    // Sorted by raw path bytes, so the result does not depend on the order the file system lists
    // entries in.
    std::sort(odd.begin(), odd.end(), [](const OddEntry &a, const OddEntry &b) { return a.path < b.path; });
    return odd;
}

std::optional<SideFile> sideFileKind(const QString &name)
{
    // A trailing "~" counts as it is, ".bak" in any letter case, so "01.TXT.BAK" matches too.
    if (name.endsWith(QLatin1Char('~')) || name.endsWith(QStringLiteral(".bak"), Qt::CaseInsensitive))
        return SideFile{QStringLiteral("editor-backup"),
                        QStringLiteral("es una copia de seguridad que deja un editor de textos, y el programa la "
                                       "preguntaría como una pregunta más: bórrela.")};
    // Built once for all calls; anchored at the end and lower case only, so "01.txt.dpkg-dist" and
    // "01.txt.ucf-old" match but "01.txt.DPKG-DIST" does not.
    static const QRegularExpression packageCopy(QStringLiteral("\\.(dpkg|ucf)-[a-z]+$"));
    if (packageCopy.match(name).hasMatch())
        return SideFile{QStringLiteral("package-copy"),
                        QStringLiteral("es una copia que dejó el gestor de paquetes al actualizar, y el programa la "
                                       "preguntaría como una pregunta más: compárela con la pregunta original, "
                                       "quédese con la buena y borre la otra.")};
    return std::nullopt;
}

QString relativeName(const QByteArray &programFolder, const QByteArray &path)
{
    QByteArray rest = path;
    // Drops the program folder from the front when present. For "/p" and "/p/Preguntas/Tema
    // 1/01.txt" the result is "Preguntas/Tema 1/01.txt", with leading and doubled slashes left
    // out.
    if (rest.startsWith(programFolder))
        rest = rest.mid(programFolder.size());
    QStringList names;
    for (const QByteArray &component : rest.split('/'))
        if (!component.isEmpty())
            names.append(platform::displayName(component));
    return names.join(QLatin1Char('/'));
}

} // namespace check
