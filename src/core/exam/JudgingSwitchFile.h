// The teacher's switches file, "configuracion/correccion.txt": one switch a line, for every
// group or, after a colon, for the groups it names ("sin tildes: Capitales, Ríos").
#pragma once

#include "core/exam/JudgingSwitches.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

namespace exam {

// Where the file lies, written as the program writes the paths below its folder.
inline constexpr QStringView switchFilePath = u"\\configuracion\\correccion.txt";

enum class JudgingSwitch { SeveralAnswers, WithoutAccents, LooseBlanks };

struct SwitchLine
{
    // Counted from 1, as a teacher counts the lines of the file.
    int line = 0;
    JudgingSwitch which = JudgingSwitch::SeveralAnswers;
    // The groups named after the colon, without the blanks around them; none: every group.
    QStringList groups;
};

// A line that names no switch: the program passes over it, the checker reports it.
struct UnknownSwitchLine
{
    int line = 0;
    QString text;
};

class JudgingSwitchFile
{
public:
    // No file: no switch, and answers are judged by letter case alone.
    JudgingSwitchFile() = default;
    // The file's bytes, in Windows-1252 as every configuration file.
    static JudgingSwitchFile fromBytes(const QByteArray &bytes);
    // A missing file is no switch; a file that cannot be read throws as any data file.
    static JudgingSwitchFile read(const QByteArray &path);

    // The switches on for one group, named as its folder is shown; group names match
    // whatever their letter case, as folder names do.
    JudgingSwitches forGroup(const QString &group) const;

    const std::vector<SwitchLine> &switches() const { return m_switches; }
    const std::vector<UnknownSwitchLine> &unknownLines() const { return m_unknown; }

private:
    std::vector<SwitchLine> m_switches;
    std::vector<UnknownSwitchLine> m_unknown;
};

// A switch as the file spells it, such as "sin tildes".
QString switchWords(JudgingSwitch which);
// Which switch a line's words name, its letter case, accents and blanks forgiven; false
// when they name none.
bool switchNamed(const QString &words, JudgingSwitch *which);

} // namespace exam
