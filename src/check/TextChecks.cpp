#include "check/TextChecks.h"

#include "check/QuotedValues.h"
#include "core/platform/Encodings.h"

#include <QStringList>

#include <optional>
#include <utility>

namespace check {
namespace {

// What is wrong with the encoding, and whether the message names the characters
// Windows-1252 lacks; nothing when the program reads the file as written.
std::optional<std::pair<FindingKind, bool>> encodingKind(const TextShape &shape, TextRole role)
{
    if (shape.readRight(role))
        return std::nullopt;
    const bool marked = shape.mended && shape.mended->startsWith(platform::utf8Mark);
    switch (shape.encoding) {
    case Encoding::Ansi: return std::nullopt;
    case Encoding::Utf8Bom:
        if (shape.broken)
            return std::pair{FindingKind::Utf8BomBroken, false};
        return shape.mended ? std::pair{FindingKind::Utf8Bom, false} : std::pair{FindingKind::Utf8BomUnencodable, true};
    case Encoding::Utf8:
        if (!shape.mended)
            return std::pair{FindingKind::Utf8Unencodable, true};
        return marked ? std::pair{FindingKind::Utf8NeedsMark, true} : std::pair{FindingKind::Utf8, false};
    case Encoding::Utf16Bom:
        if (shape.broken)
            return std::pair{FindingKind::Utf16Broken, false};
        if (!shape.mended)
            return std::pair{FindingKind::Utf16Unencodable, true};
        return marked ? std::pair{FindingKind::Utf16NeedsMark, true} : std::pair{FindingKind::Utf16, false};
    }
    return std::nullopt;
}

QString describeAll(const QString &characters)
{
    QStringList shown;
    for (const QChar ch : characters)
        shown.append(describeCharacter(ch));
    return shown.join(QStringLiteral(", "));
}

} // namespace

Findings checkTextShape(const QString &file, const QByteArray &bytes, const TextShape &shape, TextRole role)
{
    Findings findings;
    const auto add
        = [&](FindingKind kind, const auto &...values) { findings.push_back(makeFinding(file, 0, kind, values...)); };

    if (const auto encoding = encodingKind(shape, role)) {
        if (encoding->second)
            add(encoding->first, describeAll(shape.unencodable));
        else
            add(encoding->first);
    }
    // A file whose text cannot be known gets one finding: it must be saved again anyway.
    if (shape.broken)
        return findings;
    // In UTF-16 every other byte is a zero, and its line ends are read from its text.
    if (shape.encoding != Encoding::Utf16Bom) {
        const qsizetype nul = bytes.count('\0');
        if (nul > 0)
            add(FindingKind::NulBytes, nul);
    }
    // The --arreglar hint only where mending will put the line ends right.
    if (shape.loneLineFeeds > 0 && shape.programLineEnds == 0)
        add(shape.mended ? FindingKind::UnixLineEnds : FindingKind::UnixLineEndsUnmended);
    else if (shape.loneLineFeeds > 0)
        add(shape.mended ? FindingKind::MixedLineEnds : FindingKind::MixedLineEndsUnmended, shape.loneLineFeeds);
    return findings;
}

} // namespace check
