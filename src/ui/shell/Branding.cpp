#include "ui/shell/Branding.h"

namespace shell {

QString makerContact()
{
    return QStringLiteral("tavelin@correo.example");
}

QString windowTitle()
{
    return QStringLiteral("Tavelin 1.3 - ") + makerContact();
}

QIcon programIcon()
{
    return QIcon(QStringLiteral(":/tavelin/icon.png"));
}

} // namespace shell
