// Which of the formats a source file is in, from its content as well as its name.
#pragma once

#include "core/importing/KvtmlReader.h"
#include "core/importing/SourceRead.h"

#include <QByteArrayView>

namespace importing {

enum class SourceFormat { Spreadsheet, Gift, Kvtml };

// An XML vocabulary is known by its root whatever its name; then the name's ending
// (.kvtml, .gift, .csv, .tsv, .tab) decides; a text of another name (a .txt, say) is GIFT
// when it has a title, a category or a block of answers in braces, and a table otherwise.
SourceFormat detectFormat(const QString &fileName, QByteArrayView bytes);

// The file read in the format it is in.
SourceRead readSource(const QString &fileName, QByteArrayView bytes, const KvtmlLanguages &languages = {});

// The name of a file without its folder and its last ending ("tema 1" for "/tmp/tema 1.csv").
QString baseName(const QString &fileName);

} // namespace importing
