// Sequential reading of a text file, one line at a time, as every data file is read.
#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// Windows-1252 for every data file; UTF-8 only where a question file says so by its mark.
enum class TextEncoding { Ansi, Utf8 };

// A carriage return and line feed, or a lone carriage return, end a line; a lone line
// feed stays part of the line. A terminator after the last line adds no empty line.
class TextReader
{
public:
    // Reads the whole file at once; throws FileNotFound or PathNotFound.
    static TextReader open(const QByteArray &path);
    // For text already in memory.
    explicit TextReader(QByteArray bytes, TextEncoding encoding = TextEncoding::Ansi);

    // Throws InputPastEndOfFile when nothing is left.
    QString readLine();
    bool atEnd() const noexcept { return m_pos >= m_bytes.size(); }

private:
    QString decoded(QByteArrayView line) const;

    QByteArray m_bytes;
    TextEncoding m_encoding;
    qsizetype m_pos = 0;
};

} // namespace platform
