// What the bank checker would say of each question of a group before it is written.
#pragma once

#include "check/TextFit.h"
#include "core/exam/JudgingSwitches.h"
#include "core/importing/GroupPlan.h"

#include <QStringList>

#include <vector>

namespace importing {

// One list of messages a planned file, in the plan's order, by the checker's own rules:
// each file alone, then the files of the group together, judged with the switches the
// group will have. `fit` may be null.
std::vector<QStringList> previewFindings(const GroupPlan &plan, const check::TextFit *fit,
                                         const exam::JudgingSwitches &switches = {});

} // namespace importing
