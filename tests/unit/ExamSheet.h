// An exam sheet on a throw-away program folder, with the fakes and a scripted random source.
#pragma once

#include "Drawing.h"
#include "FakeServices.h"
#include "Probe.h"
#include "ProgramFolder.h"
#include "core/shell/ExamSettings.h"
#include "ui/exam/ExamSheet.h"

#include <QPushButton>

#include <memory>
#include <vector>

namespace testing {

struct ExamSheet
{
    ExamSheet(const ProgramFolder &folder, std::int16_t minutes, const QString &group, std::int32_t count,
              std::vector<float> script = {})
        : fake(folder.path())
    {
        settings.examMinutes = minutes;
        settings.questionGroup = group.toUtf8();
        settings.questionCount = count;
        fake.random.script = std::move(script);
        form = std::make_unique<exam::ExamSheet>(settings, fake.services);
    }

    // Loaded, then "Inicio" pressed.
    void start()
    {
        form->load();
        testing::control<QPushButton>(*form, "startButton")->click();
    }

    FakeServices fake;
    shell::ExamSettings settings;
    std::unique_ptr<exam::ExamSheet> form;
};

} // namespace testing
