#include "core/setup/ConfigList.h"

#include "core/platform/TextReader.h"

namespace setup {

QStringList readConfigList(const QByteArray &path)
{
    platform::TextReader reader = platform::TextReader::open(path);
    QStringList entries;
    entries.append(reader.readLine());
    while (!reader.atEnd())
        entries.append(reader.readLine());
    return entries;
}

} // namespace setup
