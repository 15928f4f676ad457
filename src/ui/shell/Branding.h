// Texts every window shares.
#pragma once

#include <QIcon>
#include <QString>

namespace shell {

QString windowTitle();
QString makerContact();
QIcon programIcon();

} // namespace shell
