/*
 * Reads a switch file line by line, where each line names one judging switch before an optional
 * colon and may list groups, separated by commas, after it. fromBytes keeps each recognised line
 * with its line number, switch and groups, and sets every other non-blank line aside with its
 * number. read gives an empty file when the path is not a file. forGroup then turns on each switch
 * whose line names the group or names no group at all.
 */
#include "core/exam/JudgingSwitchFile.h"

#include "core/exam/AnswerJudge.h"
#include "core/platform/Files.h"
#include "core/platform/TextReader.h"

#include <algorithm>
#include <array>

namespace exam {
namespace {

// The order in which switchNamed tries the names; each switch's words come from switchWords.
constexpr std::array allSwitches{JudgingSwitch::SeveralAnswers, JudgingSwitch::WithoutAccents,
                                 JudgingSwitch::LooseBlanks};

// Names are trimmed and empty ones dropped, so " a, ,b" gives "a" and "b".
QStringList groupNames(const QString &list)
{
    QStringList names;
    for (const QString &name : list.split(u','))
        if (const QString bare = name.trimmed(); !bare.isEmpty())
            names.append(bare);
    return names;
}

void turnOn(JudgingSwitches &switches, JudgingSwitch which)
{
    switch (which) {
    case JudgingSwitch::SeveralAnswers: switches.severalAnswers = true; break;
    case JudgingSwitch::WithoutAccents: switches.withoutAccents = true; break;
    case JudgingSwitch::LooseBlanks: switches.looseBlanks = true; break;
    }
}

} // namespace

QString switchWords(JudgingSwitch which)
{
    switch (which) {
    case JudgingSwitch::SeveralAnswers: return QStringLiteral("varias respuestas");
    case JudgingSwitch::WithoutAccents: return QStringLiteral("sin tildes");
    case JudgingSwitch::LooseBlanks: return QStringLiteral("espacios");
    }
    return {};
}

bool switchNamed(const QString &words, JudgingSwitch *which)
{
    // Blanks are collapsed, vowel accents taken off and letters lowered first, so "Sin  Tíldes"
    // matches "sin tildes".
    const QString plain = withoutVowelAccents(words.simplified()).toLower();
    const auto *const found
        = std::ranges::find_if(allSwitches, [&](JudgingSwitch candidate) { return plain == switchWords(candidate); });
    if (found == allSwitches.end())
        return false;
    *which = *found;
    return true;
}

JudgingSwitchFile JudgingSwitchFile::fromBytes(const QByteArray &bytes)
{
    JudgingSwitchFile file;
    platform::TextReader reader(bytes);
    // Blank lines are counted too, so the recorded numbers are the file's own, from 1.
    for (int line = 1; !reader.atEnd(); ++line) {
        const QString text = reader.readLine();
        if (text.trimmed().isEmpty())
            continue;
        const qsizetype colon = text.indexOf(u':');
        JudgingSwitch which{};
        // With no colon, indexOf gives -1 and left(-1) is the whole line, so the whole line is
        // taken as the name.
        if (!switchNamed(text.left(colon), &which)) {
            file.m_unknown.push_back({line, text});
            continue;
        }
        // No colon, or only blanks and commas after it, leaves the group list empty.
        file.m_switches.push_back({line, which, colon < 0 ? QStringList() : groupNames(text.mid(colon + 1))});
    }
    return file;
}

JudgingSwitchFile JudgingSwitchFile::read(const QByteArray &path)
{
    if (!platform::Files::isFile(path))
        return {};
    return fromBytes(platform::readWholeFile(path));
}

JudgingSwitches JudgingSwitchFile::forGroup(const QString &group) const
{
    JudgingSwitches on;
    for (const SwitchLine &line : m_switches) {
        const bool named = std::ranges::any_of(
            line.groups, [&](const QString &name) { return name.compare(group, Qt::CaseInsensitive) == 0; });
        // An empty list reaches every group. Group names compare without regard to case.
        if (line.groups.isEmpty() || named)
            turnOn(on, line.which);
    }
    return on;
}

} // namespace exam
