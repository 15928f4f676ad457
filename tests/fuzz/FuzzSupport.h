// What the fuzz targets share: stopping on a wrong result, and an independent reading of the bytes.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

// A wrong result is a crash to libFuzzer: it keeps the input and stops with the reason.
#define FUZZ_CHECK(condition) ((condition) ? void() : fuzzing::fail(#condition, __FILE__, __LINE__))

namespace fuzzing {

[[noreturn]] inline void fail(const char *what, const char *file, int line)
{
    std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, what);
    std::fflush(stderr);
    std::abort();
}

inline QByteArrayView bytesOf(const std::uint8_t *data, std::size_t size)
{
    return QByteArrayView(data, qsizetype(size));
}

// Windows-1252, written out from the code page's table rather than asked of a converter;
// the five bytes it leaves undefined stay the control characters of the same value.
inline char16_t windows1252(unsigned char byte)
{
    static constexpr char16_t high[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
    };
    return byte >= 0x80 && byte <= 0x9F ? high[byte - 0x80] : char16_t(byte);
}

// The lines of a file by the rule alone: CR LF or a lone CR end a line, a lone LF does
// not, and a terminator after the last line adds no empty one.
inline QStringList expectedLines(QByteArrayView bytes)
{
    QStringList lines;
    QString line;
    bool open = false;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte != '\r') {
            line.append(QChar(windows1252(byte)));
            open = true;
            continue;
        }
        lines.append(line);
        line.clear();
        open = false;
        if (i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
    }
    if (open)
        lines.append(line);
    return lines;
}

} // namespace fuzzing
