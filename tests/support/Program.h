// The whole program on a test folder, started on its splash window, with fake services.
#pragma once

#include "FakeServices.h"
#include "ProgramFolder.h"
#include "app/WindowFlow.h"
#include "core/shell/Module1.h"

namespace testing {

struct Program
{
    explicit Program(const ProgramFolder &folder) : fake(folder.path()), flow(module1, fake.services) { flow.start(); }

    FakeServices fake;
    shell::Module1 module1;
    shell::WindowFlow flow;
};

} // namespace testing
