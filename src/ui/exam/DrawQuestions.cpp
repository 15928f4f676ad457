// The random draw of the questions.
#include "ui/exam/Form2.h"

#include "ui/platform/LineControl.h"
#include "core/platform/RandomSource.h"
#include "ui/platform/Services.h"
#include "ui/platform/Twips.h"
#include "core/shell/Module1.h"

#include <QLineEdit>

#include <cmath>

namespace {

// How far the rules run past the right edge of the answer boxes.
constexpr float ruleOverhangTwips = 75;

} // namespace

// An ordered sample without repeats: a position already taken is drawn again for the
// same slot, so every file is equally likely in every slot.
void Form2::DrawQuestions()
{
    const qsizetype files = File1.count();
    // Row 0 is the template, so the sheet has room for maxRows questions.
    if (m_module1.questionCount > files)
        m_module1.questionCount = std::int32_t(files);
    if (m_module1.questionCount > maxRows)
        m_module1.questionCount = maxRows;

    const float n = float(files);
    const std::int32_t count = m_module1.questionCount;
    for (std::int32_t i = 0; i < count; ++i) {
        const auto drawn = std::int32_t(std::floor(m_services.random.next() * n));
        questionOrder[std::size_t(i)] = drawn;
        bool repeat = false;
        for (std::int32_t j = 0; j < i; ++j) {
            if (questionOrder[std::size_t(j)] == drawn) {
                repeat = true;
                break;
            }
        }
        if (repeat)
            --i;
    }

    const platform::TwipRect box = platform::twipRect(Text1[0]);
    platform::LineControl *rule = Line1[0];
    rule->setEnds(rule->x1(), rule->y1(), box.width + box.left + ruleOverhangTwips, rule->y2());
}
