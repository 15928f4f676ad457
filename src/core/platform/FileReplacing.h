// Writing a file anew in one step, the original kept under a second name.
#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// The folder a path lies in ("." for a bare name).
QByteArray folderOf(const QByteArray &path);

// The new bytes reach the file's name in one step, through a temporary file in the same
// folder renamed over it: a reader sees the old file or the new one, never half of either.
// The old bytes stay at `original` (a hard link, or a copy where the file system has no
// links). Returns the reason when it fails, having left the file as it was.
QString replaceKeepingOriginal(const QByteArray &path, const QByteArray &bytes, const QByteArray &original);

} // namespace platform
