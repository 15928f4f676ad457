#include "core/platform/TextReader.h"

#include "core/platform/AnsiText.h"
#include "core/platform/Files.h"
#include "core/platform/RuntimeError.h"

namespace platform {

TextReader TextReader::open(const QByteArray &path)
{
    return TextReader(readWholeFile(path));
}

TextReader::TextReader(QByteArray bytes) : m_bytes(std::move(bytes))
{
}

QString TextReader::readLine()
{
    if (atEnd())
        throw RuntimeError(RuntimeError::InputPastEndOfFile, QString());
    const qsizetype start = m_pos;
    qsizetype cr = m_bytes.indexOf('\r', start);
    if (cr < 0) {
        m_pos = m_bytes.size();
        return decodeAnsi(QByteArrayView(m_bytes).sliced(start));
    }
    m_pos = cr + 1;
    if (m_pos < m_bytes.size() && m_bytes[m_pos] == '\n')
        ++m_pos;
    return decodeAnsi(QByteArrayView(m_bytes).sliced(start, cr - start));
}

} // namespace platform
