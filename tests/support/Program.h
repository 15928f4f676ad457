// The whole program on a test folder, started on its splash window, with fake services.
#pragma once

#include "FakeServices.h"
#include "ProgramFolder.h"
#include "app/WindowFlow.h"
#include "core/shell/ExamSettings.h"

namespace testing {

struct Program
{
    explicit Program(const ProgramFolder &folder) : fake(folder.path()), flow(settings, fake.services) { flow.start(); }

    FakeServices fake;
    shell::ExamSettings settings;
    app::WindowFlow flow;
};

} // namespace testing
