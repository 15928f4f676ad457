// The random draw of the questions, and the rule under the headings that every row rule copies.
#include "ui/exam/Form2.h"

#include "ui/platform/LineControl.h"
#include "ui/platform/Services.h"
#include "ui/platform/Twips.h"

#include <QLineEdit>

namespace {

// How far the rules run past the right edge of the answer boxes.
constexpr float ruleOverhangTwips = 75;

} // namespace

void Form2::DrawQuestions()
{
    model.drawQuestions(File1, m_services.random);
    const platform::TwipRect box = platform::twipRect(Text1[0]);
    platform::LineControl *rule = Line1[0];
    rule->setEnds(rule->x1(), rule->y1(), box.width + box.left + ruleOverhangTwips, rule->y2());
}
