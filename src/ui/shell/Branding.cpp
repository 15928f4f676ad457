/*
 * Builds the texts and icon the windows share. The title joins program name, version and maker
 * contact, while the spoken name puts a role in place of the contact.
 */
#include "ui/shell/Branding.h"

#include "core/Version.h"

namespace shell {

QString makerContact()
{
    return QStringLiteral("tavelin@correo.example");
}

QString windowTitle()
{
    return QStringLiteral("Tavelin ") + QLatin1StringView(tavelin::version) + QStringLiteral(" - ") + makerContact();
}

QString spokenWindowName(const QString &role)
{
    return QStringLiteral("Tavelin ") + QLatin1StringView(tavelin::version) + QStringLiteral(": ") + role;
}

QIcon programIcon()
{
    return QIcon(QStringLiteral(":/tavelin/icon.png"));
}

} // namespace shell
