#include "check/TextChecks.h"

#include "check/QuotedValues.h"

#include <QStringList>

namespace check {
namespace {

FindingKind encodingKind(const TextShape &shape)
{
    const bool bom = shape.encoding == Encoding::Utf8Bom;
    if (shape.mended)
        return bom ? FindingKind::Utf8Bom : FindingKind::Utf8;
    // Four kinds, chosen by whether the file starts with a UTF-8 mark and whether it could be
    // mended into the program's encoding.
    return bom ? FindingKind::Utf8BomUnencodable : FindingKind::Utf8Unencodable;
}

QString describeAll(const QString &characters)
{
    QStringList shown;
    for (const QChar ch : characters)
        shown.append(describeCharacter(ch));
    return shown.join(QStringLiteral(", "));
}

} // namespace

Findings checkTextShape(const QString &file, const QByteArray &bytes, const TextShape &shape)
{
    Findings findings;
    const auto add
        = [&](FindingKind kind, const auto &...values) { findings.push_back(makeFinding(file, 0, kind, values...)); };

    switch (shape.encoding) {
    case Encoding::Ansi: break;
    case Encoding::Utf8:
    case Encoding::Utf8Bom:
        if (shape.mended)
            add(encodingKind(shape));
        else
            add(encodingKind(shape), describeAll(shape.unencodable));
        break;
    case Encoding::Utf16Bom: add(FindingKind::Utf16); break;
    }

    // A UTF-16 file is only named: its ASCII characters carry zero bytes, so a count of NULs would
    // mean nothing.
    if (shape.encoding != Encoding::Utf16Bom) {
        const qsizetype nul = bytes.count('\0');
        if (nul > 0)
            add(FindingKind::NulBytes, nul);
        // Three lone line feeds and no carriage returns give UnixLineEnds; two lone line feeds
        // beside five carriage returns give MixedLineEnds with 2.
        if (shape.loneLineFeeds > 0 && shape.programLineEnds == 0)
            add(FindingKind::UnixLineEnds);
        else if (shape.loneLineFeeds > 0)
            add(FindingKind::MixedLineEnds, shape.loneLineFeeds);
    }
    return findings;
}

} // namespace check
