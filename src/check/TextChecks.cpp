#include "check/TextChecks.h"

#include <QStringList>

namespace check {
namespace {

const QString mendHint = QStringLiteral("o ejecute «tavelin-check --arreglar»");

} // namespace

QString describeCharacter(QChar ch)
{
    const QString code = QStringLiteral("U+%1").arg(ch.unicode(), 4, 16, QLatin1Char('0')).toUpper();
    switch (ch.unicode()) {
    case 0x09: return QStringLiteral("un tabulador (%1)").arg(code);
    case 0x0A: return QStringLiteral("un salto de línea suelto (%1)").arg(code);
    case 0x00: return QStringLiteral("un byte nulo (%1)").arg(code);
    default: break;
    }
    if (ch.category() == QChar::Other_Control || ch.category() == QChar::Other_Format)
        return QStringLiteral("un carácter de control (%1)").arg(code);
    return QStringLiteral("«%1» (%2)").arg(ch).arg(code);
}

Findings checkTextShape(const QString &file, const QByteArray &bytes, const TextShape &shape)
{
    Findings findings;
    const auto add = [&](const QString &kind, const QString &message) { findings.push_back({file, 0, kind, message}); };

    switch (shape.encoding) {
    case Encoding::Ansi: break;
    case Encoding::Utf8:
    case Encoding::Utf8Bom: {
        const QString how = shape.encoding == Encoding::Utf8
            ? QStringLiteral("está guardado en UTF-8")
            : QStringLiteral("está guardado en UTF-8 con marca de orden de bytes (BOM)");
        if (shape.mended) {
            add(shape.encoding == Encoding::Utf8 ? QStringLiteral("utf8") : QStringLiteral("utf8-bom"),
                QStringLiteral("%1: el programa mostraría mal los acentos y la ñ, y no aceptaría las respuestas "
                               "acentuadas. Guárdelo como ANSI (Windows-1252) %2.")
                    .arg(how, mendHint));
        } else {
            QStringList shown;
            for (const QChar ch : shape.unencodable)
                shown.append(describeCharacter(ch));
            add(QStringLiteral("utf8-unencodable"),
                QStringLiteral("%1 y tiene caracteres que Windows-1252 no tiene: %2. Cámbielos por otros y "
                               "guárdelo como ANSI (Windows-1252).")
                    .arg(how, shown.join(QStringLiteral(", "))));
        }
        break;
    }
    case Encoding::Utf16Bom:
        add(QStringLiteral("utf16"),
            QStringLiteral("está guardado en UTF-16 («Unicode»): el programa lo leería como letras sueltas y "
                           "bytes nulos. Guárdelo como ANSI (Windows-1252)."));
        break;
    }

    if (shape.encoding != Encoding::Utf16Bom) {
        const qsizetype nul = bytes.count('\0');
        if (nul > 0)
            add(QStringLiteral("nul"),
                QStringLiteral("contiene %1 byte(s) nulo(s): no es un texto normal. Ábralo, quite lo que sobre y "
                               "guárdelo como ANSI (Windows-1252).")
                    .arg(nul));
        if (shape.loneLineFeeds > 0 && shape.programLineEnds == 0)
            add(QStringLiteral("unix-line-ends"),
                QStringLiteral("tiene finales de línea de Unix (solo LF): el programa lo leería como una sola "
                               "línea. Guárdelo con finales de línea de Windows (CR LF) %1.")
                    .arg(mendHint));
        else if (shape.loneLineFeeds > 0)
            add(QStringLiteral("mixed-line-ends"),
                QStringLiteral("mezcla finales de línea de Windows y de Unix: %1 línea(s) acaban solo en LF y el "
                               "programa las juntaría con la siguiente. Guárdelo con finales de línea de Windows "
                               "(CR LF) %2.")
                    .arg(shape.loneLineFeeds)
                    .arg(mendHint));
    }
    return findings;
}

} // namespace check
