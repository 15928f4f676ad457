#include "core/platform/AnsiText.h"

#include <QStringDecoder>

namespace platform {

QString decodeAnsi(QByteArrayView bytes)
{
    // A decoder per call: decoders keep state and this runs once per line.
    QStringDecoder decoder("windows-1252", QStringConverter::Flag::Stateless);
    QString text;
    if (decoder.isValid())
        text = decoder.decode(bytes);
    if (text.size() != bytes.size()) {
        // Without a windows-1252 converter, fall back to Latin-1, which differs only in 0x80-0x9F.
        text = QString::fromLatin1(bytes);
    }
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte >= 0x80 && byte <= 0x9F && (text[i] == QChar::ReplacementCharacter || !decoder.isValid()))
            text[i] = QChar(char16_t(byte));
    }
    return text;
}

} // namespace platform
