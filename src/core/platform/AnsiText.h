// Single-byte text in the Windows-1252 code page, the encoding of every data file.
#pragma once

#include <QByteArrayView>
#include <QString>

namespace platform {

// Every byte becomes one character; the five bytes the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) are kept as the control characters of the same value.
QString decodeAnsi(QByteArrayView bytes);

} // namespace platform
