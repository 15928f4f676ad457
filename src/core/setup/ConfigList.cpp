/*
 * Splits a file, or bytes already in memory, into its lines through TextReader; the path form
 * reads the whole file and passes its bytes on.
 */
#include "core/setup/ConfigList.h"

#include "core/platform/Files.h"
#include "core/platform/TextReader.h"

namespace setup {

QStringList readConfigList(const QByteArray &path)
{
    return readConfigLines(platform::readWholeFile(path));
}

QStringList readConfigLines(const QByteArray &bytes)
{
    platform::TextReader reader(bytes);
    QStringList entries;
    entries.append(reader.readLine());
    while (!reader.atEnd())
        entries.append(reader.readLine());
    return entries;
}

} // namespace setup
