// Fuzzes the teacher's switches file: every line is a switch, an unknown line or a blank,
// and the switches reach exactly the groups their lines name.
#include "FuzzSupport.h"

#include "core/exam/JudgingSwitchFile.h"

#include <algorithm>

namespace {

bool has(const exam::JudgingSwitches &on, exam::JudgingSwitch which)
{
    switch (which) {
    case exam::JudgingSwitch::SeveralAnswers: return on.severalAnswers;
    case exam::JudgingSwitch::WithoutAccents: return on.withoutAccents;
    case exam::JudgingSwitch::LooseBlanks: return on.looseBlanks;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes = fuzzing::bytesOf(data, size);
    const QStringList lines = fuzzing::expectedLines(bytes);
    exam::JudgingSwitchFile file;
    try {
        file = exam::JudgingSwitchFile::fromBytes(bytes.toByteArray());
    } catch (...) {
        fuzzing::fail("reading the switches file threw", __FILE__, __LINE__);
    }

    // Each line once, in order: a switch, an unknown line, or a blank one passed over.
    QList<int> seen;
    for (const exam::SwitchLine &line : file.switches()) {
        FUZZ_CHECK(line.line >= 1 && line.line <= lines.size());
        const QString &text = lines.at(line.line - 1);
        exam::JudgingSwitch named{};
        FUZZ_CHECK(exam::switchNamed(text.left(text.indexOf(u':')), &named) && named == line.which);
        for (const QString &group : line.groups)
            FUZZ_CHECK(!group.isEmpty() && group == group.trimmed() && !group.contains(u','));
        seen.append(line.line);
    }
    for (const exam::UnknownSwitchLine &line : file.unknownLines()) {
        FUZZ_CHECK(line.line >= 1 && line.line <= lines.size());
        FUZZ_CHECK(line.text == lines.at(line.line - 1));
        FUZZ_CHECK(!line.text.trimmed().isEmpty());
        seen.append(line.line);
    }
    std::sort(seen.begin(), seen.end());
    FUZZ_CHECK(std::adjacent_find(seen.begin(), seen.end()) == seen.end());
    const auto blank
        = std::count_if(lines.begin(), lines.end(), [](const QString &l) { return l.trimmed().isEmpty(); });
    FUZZ_CHECK(seen.size() + blank == lines.size());

    // A group no line names gets the switches meant for every group, and a named group
    // gets its own on top of them.
    const QString unnamed = QStringLiteral("\u0001sin nombre");
    for (const exam::SwitchLine &line : file.switches()) {
        if (line.groups.isEmpty())
            FUZZ_CHECK(has(file.forGroup(unnamed), line.which));
        for (const QString &group : line.groups)
            FUZZ_CHECK(has(file.forGroup(group), line.which));
    }
    const exam::JudgingSwitches forUnnamed = file.forGroup(unnamed);
    for (const exam::JudgingSwitch which :
         {exam::JudgingSwitch::SeveralAnswers, exam::JudgingSwitch::WithoutAccents, exam::JudgingSwitch::LooseBlanks}) {
        const bool forAll = std::ranges::any_of(file.switches(), [&](const exam::SwitchLine &line) {
            return line.which == which && (line.groups.isEmpty() || line.groups.contains(unnamed, Qt::CaseInsensitive));
        });
        FUZZ_CHECK(has(forUnnamed, which) == forAll);
    }
    return 0;
}
