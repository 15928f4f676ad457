/*
 * Encodes one question file. answerLine and writableAnswers form the answer line, and encodeAnsi
 * tries Windows-1252, using the program's own decoding of the bytes 0x80 to 0x9F.
 * questionFileBytes joins the four lines with CR LF and falls back to UTF-8 with a byte-order
 * mark.
 */
#include "core/importing/QuestionBytes.h"

#include "core/platform/AnsiText.h"

#include <QHash>

namespace importing {
namespace {

// The characters the code page gives the bytes 0x80 to 0x9F, back to their bytes.
const QHash<char16_t, char> &highBytes()
{
    // Built once by decoding each byte from 0x80 to 0x9F through platform::decodeAnsi, so encoding
    // agrees with the program's decoding.
    static const QHash<char16_t, char> table = [] {
        QHash<char16_t, char> bytes;
        for (int byte = 0x80; byte <= 0x9F; ++byte) {
            const char raw = char(byte);
            const QString decoded = platform::decodeAnsi(QByteArrayView(&raw, 1));
            bytes.insert(decoded[0].unicode(), raw);
        }
        return bytes;
    }();
    return table;
}

} // namespace

QString answerLine(const QStringList &answers)
{
    // A single answer is returned unescaped, even when it holds a bar.
    if (answers.size() == 1)
        return answers.front();
    QStringList escaped;
    for (QString answer : answers)
        escaped.append(answer.replace(u'|', QLatin1String("\\|")));
    return escaped.join(u'|');
}

QStringList writableAnswers(const QStringList &answers, QStringList *left)
{
    // Fewer than two answers are returned unchanged, even when one ends in a backslash.
    if (answers.size() < 2)
        return answers;
    QStringList writable;
    std::optional<QString> last;
    // Only the first answer ending in a backslash is kept, and it goes last. ["a\\", "b", "c\\"]
    // gives ["b", "a\\"], and "c\\" is left.
    for (const QString &answer : answers) {
        if (!answer.endsWith(u'\\'))
            writable.append(answer);
        else if (!last)
            last = answer;
        else if (left)
            left->append(answer);
    }
    if (last)
        writable.append(*last);
    return writable;
}

std::optional<QByteArray> encodeAnsi(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        // Below 0x80 and from 0xA0 to 0xFF, the code point and the byte are the same.
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            bytes.append(char(c));
            continue;
        }
        const auto found = highBytes().constFind(c);
        if (found == highBytes().constEnd())
            return std::nullopt;
        bytes.append(*found);
    }
    return bytes;
}

QByteArray questionFileBytes(const QuestionLines &lines, bool *utf8)
{
    const QString text = lines.note + QLatin1String("\r\n") + lines.banner + QLatin1String("\r\n") + lines.question
        + QLatin1String("\r\n") + lines.key + QLatin1String("\r\n");
    std::optional<QByteArray> ansi = encodeAnsi(text);
    if (utf8)
        *utf8 = !ansi;
    if (ansi)
        return *ansi;
    // The byte-order mark lets a reader tell this file from a Windows-1252 one.
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}

} // namespace importing
