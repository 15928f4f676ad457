// Fuzzes the reading of KDE vocabulary files into question files, in every choice of languages.
#include "ImportFuzzing.h"

#include "core/importing/KvtmlReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes = fuzzing::bytesOf(data, size);
    fuzzing::checkImport(importing::readKvtml(bytes));
    fuzzing::checkImport(importing::readKvtml(bytes, {QStringLiteral("1"), QStringLiteral("0")}), false);
    fuzzing::checkImport(importing::readKvtml(bytes, {QStringLiteral("es"), QStringLiteral("es")}), false);
    return 0;
}
