// What the file system says an entry of a folder is, for those who must tell the kinds apart.
#pragma once

#include <QByteArray>

#include <vector>

namespace platform {

enum class EntryKind { Regular, Folder, Pipe, Socket, Device, Other, BrokenLink, Unreadable };

// Links are followed; a link that leads nowhere is a BrokenLink.
EntryKind entryKind(const QByteArray &path);

// Whether anything, a broken link included, stands at the path.
bool entryExists(const QByteArray &path);

// The names in a folder, hidden ones (a leading dot) left out as the program leaves them
// out, in the order the file system gives them. Nothing when the folder cannot be listed.
std::vector<QByteArray> visibleEntryNames(const QByteArray &folder);

// Whether a folder exists and can be listed.
bool canList(const QByteArray &folder);

} // namespace platform
