// Texts every window shares.
#pragma once

#include <QIcon>
#include <QString>

namespace shell {

QString windowTitle();
// What a screen reader calls a window whose title it shares with others: the program, then `role`.
QString spokenWindowName(const QString &role);
QString makerContact();
QIcon programIcon();

} // namespace shell
