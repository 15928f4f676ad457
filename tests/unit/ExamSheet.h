// An exam sheet on a throw-away program folder, with the fakes and a scripted random source.
#pragma once

#include "Drawing.h"
#include "FakeServices.h"
#include "ProgramFolder.h"
#include "core/shell/Module1.h"
#include "ui/exam/Form2.h"

#include <memory>
#include <vector>

namespace testing {

struct ExamSheet
{
    ExamSheet(const ProgramFolder &folder, std::int16_t minutes, const QString &group, std::int32_t count,
              std::vector<float> script = {})
        : fake(folder.path())
    {
        module1.examMinutes = minutes;
        module1.questionGroup = group.toUtf8();
        module1.questionCount = count;
        fake.random.script = std::move(script);
        form = std::make_unique<Form2>(module1, fake.services);
    }

    // Loaded, then "Inicio" pressed.
    void start()
    {
        form->Form_Load();
        form->Command1_Click();
    }

    FakeServices fake;
    shell::Module1 module1;
    std::unique_ptr<Form2> form;
};

} // namespace testing
