// The exam sheet's hidden file list: a folder and its plain files in name order.
#pragma once

#include "core/platform/Files.h"

namespace platform {

struct FileList
{
    QByteArray folder;
    std::vector<DirEntry> entries;

    // Lists the folder's plain files; throws PathNotFound and then keeps what it had.
    void setPath(const QByteArray &newFolder);
    qsizetype count() const { return qsizetype(entries.size()); }
};

} // namespace platform
