/*
 * Turns what a finding quotes into Spanish words for its message: the teacher's text cut and
 * quoted, a character with its code point, a number in one fixed form, and folder entries and
 * sample formats by name. Each function stands alone and keeps no state.
 */
#include "check/QuotedValues.h"

#include <QLocale>

namespace check {

QString shortened(const QString &text)
{
    // Lengths are QString sizes, so a text of 75 units comes back as its first 60 units followed
    // by an ellipsis.
    constexpr qsizetype longest = 60;
    if (text.size() <= longest)
        return text;
    return text.left(longest) + QStringLiteral("…");
}

QString quotedLine(const QString &line)
{
    return line.isEmpty() ? QStringLiteral("(vacía)") : QStringLiteral("«%1»").arg(line);
}

QString describeCharacter(QChar ch)
{
    // The code is padded to four hex digits and upper-cased, so a tab gives "U+0009"; tab, lone
    // line feed and NUL get their own names before the general control and format test.
    const QString code = QStringLiteral("U+%1").arg(ch.unicode(), 4, 16, QLatin1Char('0')).toUpper();
    switch (ch.unicode()) {
    case 0x09: return QStringLiteral("un tabulador (%1)").arg(code);
    case 0x0A: return QStringLiteral("un salto de línea suelto (%1)").arg(code);
    case 0x00: return QStringLiteral("un byte nulo (%1)").arg(code);
    default: break;
    }
    if (ch.category() == QChar::Other_Control || ch.category() == QChar::Other_Format)
        return QStringLiteral("un carácter de control (%1)").arg(code);
    return QStringLiteral("«%1» (%2)").arg(QString(ch), code);
}

QString plainNumber(double value)
{
    // The C locale keeps a point for decimals whatever the user's locale; 'g' with 15 digits
    // writes 2.5 as "2.5" and 1e20 as "1e+20".
    return QLocale::c().toString(value, 'g', 15);
}

QString describeEntry(platform::EntryKind kind)
{
    switch (kind) {
    case platform::EntryKind::Regular: return QStringLiteral("un archivo");
    case platform::EntryKind::BrokenLink: return QStringLiteral("un enlace roto");
    case platform::EntryKind::Unreadable: return QStringLiteral("algo que no se puede leer");
    case platform::EntryKind::Folder: return QStringLiteral("una carpeta");
    case platform::EntryKind::Pipe: return QStringLiteral("una tubería con nombre");
    case platform::EntryKind::Socket: return QStringLiteral("un socket");
    case platform::EntryKind::Device: return QStringLiteral("un dispositivo");
    case platform::EntryKind::Other: break;
    }
    return QStringLiteral("algo que no es un archivo normal");
}

QString describeSamples(platform::PcmSound::Sample sample)
{
    switch (sample) {
    case platform::PcmSound::Sample::UInt8: return QStringLiteral("PCM de 8 bits");
    case platform::PcmSound::Sample::Int16: return QStringLiteral("PCM de 16 bits");
    case platform::PcmSound::Sample::Int32: return QStringLiteral("PCM de 32 bits");
    case platform::PcmSound::Sample::Float: break;
    }
    return QStringLiteral("de coma flotante");
}

} // namespace check
