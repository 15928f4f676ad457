// Fuzzes the reading of GIFT question banks into question files.
#include "ImportFuzzing.h"

#include "core/importing/GiftReader.h"
#include "core/importing/SourceText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const importing::DecodedText decoded = importing::decodeSource(fuzzing::bytesOf(data, size));
    fuzzing::checkImport(importing::readGift(decoded.text));
    return 0;
}
