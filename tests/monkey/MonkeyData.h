// The program folders the monkey draws from: the sample data, long lines, odd names, a huge group.
#pragma once

#include "ProgramFolder.h"

#include <memory>
#include <vector>

namespace monkey {

struct DataFolder
{
    const char *name;
    std::unique_ptr<testing::ProgramFolder> folder;
};

std::vector<DataFolder> layOutDataFolders();

} // namespace monkey
