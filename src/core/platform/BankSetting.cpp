/*
 * Reads the bank folder from a settings file's text, and tells whether a backslash path starts in
 * one of the bank's own folders.
 */
#include "core/platform/BankSetting.h"

#include <QList>

namespace platform {

std::optional<QByteArray> bankFolderSetting(const QByteArray &settings, const QByteArray &programFolder)
{
    std::optional<QByteArray> folder;
    for (QByteArray line : settings.split('\n')) {
        line = line.trimmed();
        const qsizetype equals = line.indexOf('=');
        // The key is matched in any case, so "Bancos = x" counts.
        if (line.startsWith('#') || equals < 0 || line.left(equals).trimmed().toLower() != "bancos")
            continue;
        QByteArray value = line.mid(equals + 1).trimmed();
        // Trailing slashes are dropped but a lone "/" stays, so "/srv/x//" gives "/srv/x".
        while (value.size() > 1 && value.endsWith('/'))
            value.chop(1);
        if (value.isEmpty())
            folder.reset();
        else
            folder = value.startsWith('/') ? value : QByteArray(programFolder + '/' + value);
    }
    return folder;
}

bool isBankPath(QStringView backslashPath)
{
    const QStringView trimmed = backslashPath.startsWith(u'\\') ? backslashPath.mid(1) : backslashPath;
    // "\Preguntas\a.txt" gives "Preguntas"; a path with no backslash is its own first part.
    const QStringView first = trimmed.left(trimmed.indexOf(u'\\') < 0 ? trimmed.size() : trimmed.indexOf(u'\\'));
    return first.compare(u"configuracion", Qt::CaseInsensitive) == 0
        || first.compare(u"Preguntas", Qt::CaseInsensitive) == 0;
}

} // namespace platform
