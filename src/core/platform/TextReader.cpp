#include "core/platform/TextReader.h"

#include "core/platform/AnsiText.h"
#include "core/platform/Files.h"
#include "core/platform/RuntimeError.h"

#include <QStringDecoder>

namespace platform {

TextReader TextReader::open(const QByteArray &path)
{
    return TextReader(readWholeFile(path));
}

TextReader::TextReader(QByteArray bytes, TextEncoding encoding) : m_bytes(std::move(bytes)), m_encoding(encoding)
{
}

QString TextReader::decoded(QByteArrayView line) const
{
    // Line ends are ASCII, never part of a longer UTF-8 sequence, so a file can be cut
    // into lines before it is decoded whatever its encoding.
    if (m_encoding == TextEncoding::Utf8) {
        // The mark was taken off the file already: one more at a line's start is a character.
        QStringDecoder utf8(QStringConverter::Utf8,
                            QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
        return utf8.decode(line);
    }
    return decodeAnsi(line);
}

QString TextReader::readLine()
{
    if (atEnd())
        throw RuntimeError(RuntimeError::InputPastEndOfFile, QString());
    const qsizetype start = m_pos;
    qsizetype cr = m_bytes.indexOf('\r', start);
    if (cr < 0) {
        m_pos = m_bytes.size();
        return decoded(QByteArrayView(m_bytes).sliced(start));
    }
    m_pos = cr + 1;
    if (m_pos < m_bytes.size() && m_bytes[m_pos] == '\n')
        ++m_pos;
    return decoded(QByteArrayView(m_bytes).sliced(start, cr - start));
}

} // namespace platform
