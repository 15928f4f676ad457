/*
 * Points the list at a new folder, listing the folder before either field changes, so a listing
 * that throws leaves both as they were.
 */
#include "core/platform/FileList.h"

namespace platform {

void FileList::setPath(const QByteArray &newFolder)
{
    std::vector<DirEntry> listed = Files::plainFiles(newFolder);
    folder = newFolder;
    entries = std::move(listed);
}

} // namespace platform
