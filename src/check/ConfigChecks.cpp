#include "check/ConfigChecks.h"

#include "check/TextChecks.h"
#include "check/TextShape.h"
#include "core/exam/SheetMetrics.h"
#include "core/platform/Numbers.h"
#include "core/platform/TextReader.h"
#include "core/setup/ConfigList.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace check {
namespace {

// The exam clock counts seconds in 16 bits.
constexpr int mostMinutes = std::numeric_limits<std::int16_t>::max() / 60;

// The file, missing or empty, as the set-up window meets it; the entries when it can read them.
std::optional<QStringList> readList(const QString &file, const std::optional<QByteArray> &bytes, Findings &findings)
{
    if (!bytes) {
        findings.push_back({file, 0, QStringLiteral("missing"),
                            QStringLiteral("no existe: el programa se detendría al abrir la ventana de elección "
                                           "(archivo no encontrado). Créelo con un valor por línea.")});
        return std::nullopt;
    }
    const TextShape shape = shapeOf(*bytes);
    const Findings text = checkTextShape(file, *bytes, shape);
    findings.insert(findings.end(), text.begin(), text.end());
    // A file of nothing but a byte-order mark is as empty once it is mended.
    if (shape.intended.isEmpty()) {
        findings.push_back({file, 0, QStringLiteral("empty"),
                            QStringLiteral("está vacío: el programa se detendría al abrir la ventana de elección "
                                           "(lectura más allá del final). Escriba al menos una línea.")});
        return std::nullopt;
    }
    if (shape.encoding == Encoding::Utf16Bom)
        return std::nullopt;
    // The entries as meant, so that each line's own problems show once the line ends are right.
    return setup::readConfigLines(shape.intended);
}

bool isWhole(double value)
{
    return std::isfinite(value) && value == std::floor(value);
}

QString plainNumber(double value)
{
    return QLocale::c().toString(value, 'g', 15);
}

bool startsWithNumber(const QString &entry)
{
    static const QRegularExpression number(QStringLiteral("^[ \\t\\n]*([+-][ \\t\\n]*)?([0-9]|\\.[0-9]|&[HhOo])"));
    return number.match(entry).hasMatch();
}

// A value stopped by the setting's width: where it arises and with what words.
QString stopsWhere(int line)
{
    return line == 1 ? QStringLiteral("el programa se detendría al abrir la ventana de elección (desbordamiento)")
                     : QStringLiteral("elegirla detendría el programa (desbordamiento)");
}

} // namespace

Findings checkMinutesList(const QString &file, const std::optional<QByteArray> &bytes)
{
    Findings findings;
    const std::optional<QStringList> entries = readList(file, bytes, findings);
    if (!entries)
        return findings;

    for (int i = 0; i < entries->size(); ++i) {
        const QString &entry = entries->at(i);
        const int line = i + 1;
        const auto add = [&](const QString &kind, const QString &message) {
            findings.push_back({file, line, kind, message});
        };
        double value = platform::leadingNumber(entry);
        if (line == 1) {
            // Read whole, in the student's regional format: only plain digits mean the same everywhere.
            static const QRegularExpression plain(QStringLiteral("^\\s*[+-]?[0-9]+\\s*$"));
            if (!plain.match(entry).hasMatch()) {
                bool readsSomewhere = false;
                for (const QLocale &locale : {QLocale::c(), QLocale(QLocale::Spanish, QLocale::Spain), QLocale()}) {
                    try {
                        platform::wholeNumber(entry, locale);
                        readsSomewhere = true;
                    } catch (const std::exception &) {
                    }
                }
                add(QStringLiteral("first-minutes-not-a-number"),
                    readsSomewhere
                        ? QStringLiteral("la primera línea %1 no es un número entero sin más: según la configuración "
                                         "regional del equipo el programa la leería de otra forma o se detendría. "
                                         "Escriba solo las cifras, como «30».")
                              .arg(entry.isEmpty() ? QStringLiteral("(vacía)") : QStringLiteral("«%1»").arg(entry))
                        : QStringLiteral("la primera línea %1 debe ser solo un número: el programa se detendría al "
                                         "abrir la ventana de elección (no coinciden los tipos). Escriba solo las "
                                         "cifras, como «30»; las demás líneas sí admiten palabras detrás.")
                              .arg(entry.isEmpty() ? QStringLiteral("(vacía)") : QStringLiteral("«%1»").arg(entry)));
                continue;
            }
        }
        if (entry.isEmpty()) {
            add(QStringLiteral("empty-entry"),
                QStringLiteral("está vacía: aparece como una opción en blanco y elegirla da 0 minutos, con lo que "
                               "el examen acabaría nada más empezar. Bórrela."));
            continue;
        }
        if (!startsWithNumber(entry)) {
            add(QStringLiteral("not-a-number"),
                QStringLiteral("«%1» no empieza por un número: elegirla da 0 minutos y el examen acabaría nada más "
                               "empezar.")
                    .arg(entry));
            continue;
        }
        std::int16_t minutes = 0;
        try {
            minutes = platform::toInt16(value);
        } catch (const std::exception &) {
            add(QStringLiteral("overflow"),
                QStringLiteral("%1 minutos no caben en el programa: %2.").arg(plainNumber(value), stopsWhere(line)));
            continue;
        }
        if (minutes <= 0)
            add(QStringLiteral("minutes-out-of-range"),
                QStringLiteral("%1 minutos: el examen acabaría nada más empezar. Use un número entre 1 y %2.")
                    .arg(minutes)
                    .arg(mostMinutes));
        else if (minutes > mostMinutes)
            add(QStringLiteral("minutes-out-of-range"),
                QStringLiteral("%1 minutos son más de los que cuenta el reloj del examen (%2 como mucho): el examen "
                               "acabaría nada más empezar.")
                    .arg(minutes)
                    .arg(mostMinutes));
        else if (!isWhole(value))
            add(QStringLiteral("rounded"),
                QStringLiteral("%1 no es un número entero: el programa lo redondea a %2 minutos.")
                    .arg(plainNumber(value))
                    .arg(minutes));
    }
    return findings;
}

Findings checkCountList(const QString &file, const std::optional<QByteArray> &bytes,
                        const std::optional<LargestGroup> &largest)
{
    Findings findings;
    const std::optional<QStringList> entries = readList(file, bytes, findings);
    if (!entries)
        return findings;

    for (int i = 0; i < entries->size(); ++i) {
        const QString &entry = entries->at(i);
        const int line = i + 1;
        const auto add = [&](const QString &kind, const QString &message) {
            findings.push_back({file, line, kind, message});
        };
        if (entry.isEmpty()) {
            add(QStringLiteral("empty-entry"),
                QStringLiteral("está vacía: aparece como una opción en blanco y elegirla da un examen sin preguntas. "
                               "Bórrela."));
            continue;
        }
        if (!startsWithNumber(entry)) {
            add(QStringLiteral("not-a-number"),
                QStringLiteral("«%1» no empieza por un número: elegirla da un examen sin preguntas.").arg(entry));
            continue;
        }
        const double value = platform::leadingNumber(entry);
        std::int32_t count = 0;
        try {
            count = platform::toInt32(value);
        } catch (const std::exception &) {
            add(QStringLiteral("overflow"),
                QStringLiteral("%1 preguntas no caben en el programa: %2.").arg(plainNumber(value), stopsWhere(line)));
            continue;
        }
        if (count <= 0)
            add(QStringLiteral("count-out-of-range"),
                QStringLiteral("%1 preguntas: el examen saldría sin ninguna. Use un número desde 1.").arg(count));
        else if (count > exam::maxRows)
            add(QStringLiteral("count-out-of-range"),
                QStringLiteral("%1 preguntas son más de las %2 filas que tiene la hoja: el examen traería %2 como "
                               "mucho.")
                    .arg(count)
                    .arg(exam::maxRows));
        else if (largest && count > largest->files)
            add(QStringLiteral("count-above-groups"),
                QStringLiteral("%1 preguntas son más de las que tiene cualquier grupo (el mayor, «%2», tiene %3): "
                               "el examen traería menos sin avisar.")
                    .arg(count)
                    .arg(largest->name)
                    .arg(largest->files));
        else if (!isWhole(value))
            add(QStringLiteral("rounded"),
                QStringLiteral("%1 no es un número entero: el programa lo redondea a %2 preguntas.")
                    .arg(plainNumber(value))
                    .arg(count));
    }
    return findings;
}

Findings checkTopMark(const QString &file, const std::optional<QByteArray> &bytes)
{
    Findings findings;
    if (!bytes)
        return findings; // optional: the scale then goes up to 10
    const TextShape shape = shapeOf(*bytes);
    findings = checkTextShape(file, *bytes, shape);
    if (shape.encoding == Encoding::Utf16Bom)
        return findings;

    platform::TextReader reader(shape.intended);
    const auto add = [&](int line, const QString &kind, const QString &message) {
        findings.push_back({file, line, kind, message});
    };
    if (reader.atEnd()) {
        add(0, QStringLiteral("empty"),
            QStringLiteral("está vacío: la nota máxima sería 0 y todas las notas saldrían 0. Escriba la nota máxima "
                           "en la primera línea, o borre el archivo para calificar sobre 10."));
        return findings;
    }
    const QString first = reader.readLine();
    if (!startsWithNumber(first)) {
        add(1, QStringLiteral("top-mark-missing"),
            QStringLiteral("la primera línea %1 no empieza por un número: la nota máxima sería 0 y todas las notas "
                           "saldrían 0. Escriba la nota máxima, como «10».")
                .arg(first.isEmpty() ? QStringLiteral("(vacía)") : QStringLiteral("«%1»").arg(first)));
        return findings;
    }
    const double value = platform::leadingNumber(first);
    std::int16_t mark = 0;
    try {
        mark = platform::toInt16(value);
    } catch (const std::exception &) {
        add(1, QStringLiteral("top-mark-out-of-range"),
            QStringLiteral("%1 no cabe como nota máxima (hasta 32767): la nota máxima sería 0 y todas las notas "
                           "saldrían 0.")
                .arg(plainNumber(value)));
        return findings;
    }
    if (mark <= 0)
        add(1, QStringLiteral("top-mark-out-of-range"),
            QStringLiteral("una nota máxima de %1 hace que todas las notas salgan %2. Use un número desde 1.")
                .arg(mark)
                .arg(mark == 0 ? QStringLiteral("0") : QStringLiteral("negativas o 0")));
    else if (!isWhole(value))
        add(1, QStringLiteral("rounded"),
            QStringLiteral("%1 no es un número entero: el programa califica sobre %2.")
                .arg(plainNumber(value))
                .arg(mark));
    return findings;
}

} // namespace check
