/*
 * Reads and checks the switches file. Both functions decode it as the program would once it is
 * mended, and both leave its contents alone when no mended form exists; the check then reports
 * only its encoding and line ends.
 */
#include "check/SwitchChecks.h"

#include "check/QuotedValues.h"
#include "check/TextChecks.h"
#include "check/TextShape.h"

#include <algorithm>

namespace check {

exam::JudgingSwitchFile readSwitchFile(const QByteArray &bytes)
{
    // Read as meant, so that its switches weigh on the checks of the groups as the
    // program will weigh them once the file is mended.
    const TextShape shape = shapeOf(bytes);
    if (!shape.mended)
        return {};
    return exam::JudgingSwitchFile::fromBytes(shape.intended);
}

Findings checkSwitchFile(const QString &file, const QByteArray &bytes, const QStringList &groups)
{
    const TextShape shape = shapeOf(bytes);
    Findings findings = checkTextShape(file, bytes, shape);
    if (!shape.mended)
        return findings;
    const exam::JudgingSwitchFile switches = exam::JudgingSwitchFile::fromBytes(shape.intended);
    for (const exam::UnknownSwitchLine &line : switches.unknownLines())
        findings.push_back(makeFinding(file, line.line, FindingKind::UnknownSwitch, shortened(line.text.trimmed())));
    for (const exam::SwitchLine &line : switches.switches()) {
        for (const QString &group : line.groups) {
            // Group names match regardless of letter case; each unknown name on a line gets its
            // own finding, quoting the name and the words of that line's switch.
            if (!groups.contains(group, Qt::CaseInsensitive))
                findings.push_back(makeFinding(file, line.line, FindingKind::UnknownSwitchGroup, shortened(group),
                                               exam::switchWords(line.which)));
        }
    }
    // The stable sort keeps the whole-file findings first, then the line findings in line order.
    std::stable_sort(findings.begin(), findings.end(),
                     [](const Finding &a, const Finding &b) { return a.line < b.line; });
    return findings;
}

} // namespace check
