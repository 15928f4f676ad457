/*
 * Takes the program folder off the front of a path, drops empty components and joins each
 * component's shown name with slashes: "/f/listas//a.txt" under "/f" gives "listas/a.txt".
 */
#include "check/RelativeName.h"

#include "core/platform/Files.h"

#include <QStringList>

namespace check {

QString relativeName(const QByteArray &programFolder, const QByteArray &path)
{
    QByteArray rest = path;
    if (rest.startsWith(programFolder))
        rest = rest.mid(programFolder.size());
    QStringList names;
    for (const QByteArray &component : rest.split('/'))
        if (!component.isEmpty())
            names.append(platform::displayName(component));
    return names.join(QLatin1Char('/'));
}

} // namespace check
