// Fuzzes the reading of a spreadsheet's text, in any encoding, into question files.
#include "ImportFuzzing.h"

#include "core/importing/SourceText.h"
#include "core/importing/SpreadsheetReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const importing::DecodedText decoded = importing::decodeSource(fuzzing::bytesOf(data, size));
    fuzzing::checkImport(importing::readSpreadsheet(decoded.text));
    return 0;
}
