// Reading a configuration list: one entry per line, exactly as written.
#pragma once

#include <QByteArray>
#include <QStringList>

namespace setup {

// The first line is read before any end-of-file test, so an empty file fails with
// InputPastEndOfFile; a missing one with FileNotFound. Nothing is trimmed and a blank
// line gives an empty entry.
QStringList readConfigList(const QByteArray &path);
// The same reading of a file's bytes already in memory.
QStringList readConfigLines(const QByteArray &bytes);

} // namespace setup
