/*
 * Decides which format a source file is in and hands its bytes to the matching reader.
 * detectFormat decodes no more than the first 65536 bytes to look at the content. An XML root
 * naming kvtml wins over any file name; after that the name's last ending decides, and the GIFT
 * signs in the text decide last. readSource gives KVTML the raw bytes and the languages, and
 * decodes the whole file once for the GIFT or spreadsheet reader, then records the encoding on the
 * result.
 */
#include "core/importing/SourceFormat.h"

#include "core/importing/GiftReader.h"
#include "core/importing/SourceText.h"
#include "core/importing/SpreadsheetReader.h"

#include <QRegularExpression>

namespace importing {
namespace {

bool looksLikeKvtml(const QString &start)
{
    // Only the first 4096 characters count, trimmed so that blanks before the declaration do not
    // hide it; a text starting with "<?xml" passes only if the kvtml root also appears within that
    // window.
    const QString head = start.left(4096).trimmed();
    return (head.startsWith(QLatin1String("<?xml")) || head.startsWith(QLatin1String("<kvtml")))
        && head.contains(QLatin1String("<kvtml"));
}

bool looksLikeGift(const QString &text)
{
    static const QRegularExpression signs(
        QStringLiteral("^\\s*(::.*::|\\$CATEGORY:)|\\{\\s*(~|=|#|T\\s*\\}|F\\s*\\}|TRUE\\s*\\}|FALSE\\s*\\}|\\})"),
        QRegularExpression::MultilineOption);
    return signs.match(text).hasMatch();
}

QString ending(const QString &fileName)
{
    const QString name = fileName.section(u'/', -1);
    const qsizetype dot = name.lastIndexOf(u'.');
    // A name with no dot, or with its only dot at the start (".gift"), has no ending, so it falls
    // through to the content test.
    return dot <= 0 ? QString() : name.mid(dot + 1).toLower();
}

} // namespace

QString baseName(const QString &fileName)
{
    const QString name = fileName.section(u'/', -1);
    const qsizetype dot = name.lastIndexOf(u'.');
    // A leading dot is not taken as an ending, so ".notas" stays whole.
    return dot <= 0 ? name : name.left(dot);
}

SourceFormat detectFormat(const QString &fileName, QByteArrayView bytes)
{
    const QString text = decodeSource(bytes.first(std::min<qsizetype>(bytes.size(), 65536))).text;
    if (looksLikeKvtml(text))
        return SourceFormat::Kvtml;
    const QString end = ending(fileName);
    if (end == QLatin1String("kvtml"))
        return SourceFormat::Kvtml;
    if (end == QLatin1String("gift"))
        return SourceFormat::Gift;
    if (end == QLatin1String("csv") || end == QLatin1String("tsv") || end == QLatin1String("tab"))
        return SourceFormat::Spreadsheet;
    // Any other ending, or none, goes by content: one GIFT sign anywhere makes it GIFT, otherwise
    // it is a table.
    return looksLikeGift(text) ? SourceFormat::Gift : SourceFormat::Spreadsheet;
}

SourceRead readSource(const QString &fileName, QByteArrayView bytes, const KvtmlLanguages &languages)
{
    const SourceFormat format = detectFormat(fileName, bytes);
    if (format == SourceFormat::Kvtml)
        return readKvtml(bytes, languages);
    const DecodedText decoded = decodeSource(bytes);
    // The encoding is set here because the GIFT and spreadsheet readers see only decoded text; a
    // KVTML result is returned as readKvtml gives it.
    SourceRead read = format == SourceFormat::Gift ? readGift(decoded.text) : readSpreadsheet(decoded.text);
    read.encoding = decoded.encoding;
    return read;
}

} // namespace importing
