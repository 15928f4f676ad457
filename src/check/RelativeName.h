// A path as a finding names it: below the program folder, each name as shown, with slashes.
#pragma once

#include <QByteArray>
#include <QString>

namespace check {

QString relativeName(const QByteArray &programFolder, const QByteArray &path);

} // namespace check
