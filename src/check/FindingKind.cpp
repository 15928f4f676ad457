/*
 * Turns each FindingKind into the short name other tools read and the Spanish message a teacher
 * reads, from one constant table with a row per kind. A kind's row is found by using the enum's
 * value as the index. That is sound only because a compile-time check proves three things: row i
 * holds kind i, every kind has a row and a name, and each message numbers its placeholders %1 to
 * %n without a gap. quotedValueCount and kindMessage read placeholders with the same scanner, so
 * the count a finding is built against matches the values its message fills.
 */
#include "check/FindingKind.h"

#include <QStringView>

#include <array>
#include <cstddef>

namespace check {
namespace {

// A row of the table: the kind it describes, kept so the static check can compare it with the
// row's position, and the two texts for it.
struct KindText
{
    FindingKind kind;
    // Several kinds share one name (the three KeyBlank kinds all give "key-blanks"), so a name
    // alone does not tell kinds apart; the compile-time check only requires it to be non-empty.
    QStringView name;
    // %1, %2... stand for the values the finding quotes, in order.
    QStringView message;
};

using enum FindingKind;

// One row a kind, in the order of the enum.
constexpr std::array kindTexts{
    KindText{Utf8, u"utf8",
             u"está guardado en UTF-8: el programa mostraría mal los acentos y la ñ, y no aceptaría las respuestas "
             u"acentuadas. Guárdelo como ANSI (Windows-1252) o ejecute «tavelin-check --arreglar»."},
    KindText{Utf8Bom, u"utf8-bom",
             u"está guardado en UTF-8 con marca de orden de bytes (BOM): el programa mostraría mal los acentos y la "
             u"ñ, y no aceptaría las respuestas acentuadas. Guárdelo como ANSI (Windows-1252) o ejecute "
             u"«tavelin-check --arreglar»."},
    KindText{Utf8Unencodable, u"utf8-unencodable",
             u"está guardado en UTF-8 y tiene caracteres que Windows-1252 no tiene: %1. Cámbielos por otros y "
             u"guárdelo como ANSI (Windows-1252)."},
    KindText{Utf8BomUnencodable, u"utf8-unencodable",
             u"está guardado en UTF-8 con marca de orden de bytes (BOM) y tiene caracteres que Windows-1252 no "
             u"tiene: %1. Cámbielos por otros y guárdelo como ANSI (Windows-1252)."},
    KindText{Utf16, u"utf16",
             u"está guardado en UTF-16 («Unicode»): el programa lo leería como letras sueltas y bytes nulos. "
             u"Guárdelo como ANSI (Windows-1252)."},
    KindText{NulBytes, u"nul",
             u"contiene %1 byte(s) nulo(s): no es un texto normal. Ábralo, quite lo que sobre y guárdelo como ANSI "
             u"(Windows-1252)."},
    KindText{UnixLineEnds, u"unix-line-ends",
             u"tiene finales de línea de Unix (solo LF): el programa lo leería como una sola línea. Guárdelo con "
             u"finales de línea de Windows (CR LF) o ejecute «tavelin-check --arreglar»."},
    KindText{MixedLineEnds, u"mixed-line-ends",
             u"mezcla finales de línea de Windows y de Unix: %1 línea(s) acaban solo en LF y el programa las "
             u"juntaría con la siguiente. Guárdelo con finales de línea de Windows (CR LF) o ejecute "
             u"«tavelin-check --arreglar»."},

    KindText{Unreadable, u"unreadable", u"no se puede leer: compruebe sus permisos."},

    KindText{QuestionFolderMissing, u"missing",
             u"no existe: el programa se detendría al abrir la ventana de elección (ruta no encontrada). Cree la "
             u"carpeta con una subcarpeta por grupo de preguntas."},
    KindText{NoGroups, u"no-groups",
             u"no tiene ninguna carpeta de grupo: el programa se detendría al abrir la ventana de elección (índice "
             u"no válido). Cree una subcarpeta por grupo de preguntas."},
    KindText{OutsideGroup, u"outside-group",
             u"está fuera de las carpetas de grupo y el programa no lo usa: muévalo a la carpeta de su grupo."},
    KindText{GroupNameNotUtf8, u"group-name-not-utf8",
             u"el nombre de la carpeta no está escrito en UTF-8 (viene de otro sistema) y el programa lo muestra "
             u"como «%1»: cámbiele el nombre en este equipo."},
    KindText{GroupNamesAlike, u"group-names-alike",
             u"en la lista de grupos se ve igual que %1 y el alumno no podría distinguirlos: cambie el nombre de "
             u"una de las dos carpetas."},
    KindText{NotAFile, u"not-a-file",
             u"es %1, no un archivo de pregunta: el programa no lo usa. Sáquelo de la carpeta del grupo."},
    KindText{EmptyGroup, u"empty-group",
             u"el grupo no tiene ningún archivo de pregunta: un examen de este grupo saldría sin filas. Añada "
             u"preguntas o borre la carpeta."},

    KindText{QuestionFileEmpty, u"too-few-lines",
             u"está vacío: hacen falta cuatro líneas (una nota, el rótulo, la pregunta y la respuesta). La fila "
             u"saldría con el texto de la pregunta anterior."},
    KindText{TooFewLines, u"too-few-lines",
             u"tiene %1 línea(s) y hacen falta cuatro (una nota, el rótulo, la pregunta y la respuesta): el "
             u"programa repetiría la última línea leída y esperaría como respuesta «%2»."},
    KindText{EmptyQuestion, u"empty-question", u"la pregunta está vacía: escríbala en la tercera línea."},
    KindText{EmptyKey, u"empty-key", u"la respuesta esperada está vacía: escríbala en la cuarta línea."},
    KindText{KeyBlankBefore, u"key-blanks",
             u"la respuesta «%1» empieza con un espacio, y el alumno tendría que escribirlo también: quítelo."},
    KindText{KeyBlankAfter, u"key-blanks",
             u"la respuesta «%1» termina con un espacio, y el alumno tendría que escribirlo también: quítelo."},
    KindText{KeyBlanksAtBothEnds, u"key-blanks",
             u"la respuesta «%1» empieza y termina con un espacio, y el alumno tendría que escribirlo también: "
             u"quítelo."},
    KindText{ControlCharacter, u"control-character",
             u"contiene %1, que no se ve en pantalla ni se puede escribir: quítelo."},
    KindText{BannerTooWide, u"banner-too-wide",
             u"el rótulo «%1» no cabe en el pie de la hoja (mide %2 píxeles y caben %3 en una línea): acórtelo."},
    KindText{QuestionTooLong, u"question-too-long",
             u"la pregunta ocupa %1 líneas en su cuadro y solo se ven %2: el alumno tendría que desplazarla para "
             u"leerla entera. Acórtela."},

    KindText{RepeatedQuestion, u"repeated-question",
             u"la misma pregunta que %1: un examen podría traerla dos veces. Borre uno de los dos archivos o cambie "
             u"la pregunta."},
    KindText{RepeatedKey, u"repeated-key",
             u"la misma respuesta que %1: compruebe que no sea la misma pregunta escrita de otra forma."},

    KindText{ListMissing, u"missing",
             u"no existe: el programa se detendría al abrir la ventana de elección (archivo no encontrado). Créelo "
             u"con un valor por línea."},
    KindText{ListEmpty, u"empty",
             u"está vacío: el programa se detendría al abrir la ventana de elección (lectura más allá del final). "
             u"Escriba al menos una línea."},
    KindText{FirstMinutesAmbiguous, u"first-minutes-not-a-number",
             u"la primera línea %1 no es un número entero sin más: según la configuración regional del equipo el "
             u"programa la leería de otra forma o se detendría. Escriba solo las cifras, como «30»."},
    KindText{FirstMinutesNotANumber, u"first-minutes-not-a-number",
             u"la primera línea %1 debe ser solo un número: el programa se detendría al abrir la ventana de "
             u"elección (no coinciden los tipos). Escriba solo las cifras, como «30»; las demás líneas sí admiten "
             u"palabras detrás."},
    KindText{MinutesEmptyEntry, u"empty-entry",
             u"está vacía: aparece como una opción en blanco y elegirla da 0 minutos, con lo que el examen acabaría "
             u"nada más empezar. Bórrela."},
    KindText{MinutesNotANumber, u"not-a-number",
             u"«%1» no empieza por un número: elegirla da 0 minutos y el examen acabaría nada más empezar."},
    KindText{MinutesOverflowOnOpening, u"overflow",
             u"%1 minutos no caben en el programa: el programa se detendría al abrir la ventana de elección "
             u"(desbordamiento)."},
    KindText{MinutesOverflowWhenChosen, u"overflow",
             u"%1 minutos no caben en el programa: elegirla detendría el programa (desbordamiento)."},
    KindText{MinutesNotPositive, u"minutes-out-of-range",
             u"%1 minutos: el examen acabaría nada más empezar. Use un número entre 1 y %2."},
    KindText{MinutesBeyondClock, u"minutes-out-of-range",
             u"%1 minutos son más de los que cuenta el reloj del examen (%2 como mucho): el examen acabaría nada "
             u"más empezar."},
    KindText{MinutesRounded, u"rounded", u"%1 no es un número entero: el programa lo redondea a %2 minutos."},
    KindText{CountEmptyEntry, u"empty-entry",
             u"está vacía: aparece como una opción en blanco y elegirla da un examen sin preguntas. Bórrela."},
    KindText{CountNotANumber, u"not-a-number", u"«%1» no empieza por un número: elegirla da un examen sin preguntas."},
    KindText{CountOverflowOnOpening, u"overflow",
             u"%1 preguntas no caben en el programa: el programa se detendría al abrir la ventana de elección "
             u"(desbordamiento)."},
    KindText{CountOverflowWhenChosen, u"overflow",
             u"%1 preguntas no caben en el programa: elegirla detendría el programa (desbordamiento)."},
    KindText{CountNotPositive, u"count-out-of-range",
             u"%1 preguntas: el examen saldría sin ninguna. Use un número desde 1."},
    KindText{CountBeyondRows, u"count-out-of-range",
             u"%1 preguntas son más de las %2 filas que tiene la hoja: el examen traería %2 como mucho."},
    KindText{CountAboveGroups, u"count-above-groups",
             u"%1 preguntas son más de las que tiene cualquier grupo (el mayor, «%2», tiene %3): el examen traería "
             u"menos sin avisar."},
    KindText{CountRounded, u"rounded", u"%1 no es un número entero: el programa lo redondea a %2 preguntas."},

    KindText{TopMarkEmpty, u"empty",
             u"está vacío: la nota máxima sería 0 y todas las notas saldrían 0. Escriba la nota máxima en la "
             u"primera línea, o borre el archivo para calificar sobre 10."},
    KindText{TopMarkNotANumber, u"top-mark-missing",
             u"la primera línea %1 no empieza por un número: la nota máxima sería 0 y todas las notas saldrían 0. "
             u"Escriba la nota máxima, como «10»."},
    KindText{TopMarkOverflow, u"top-mark-out-of-range",
             u"%1 no cabe como nota máxima (hasta 32767): la nota máxima sería 0 y todas las notas saldrían 0."},
    KindText{TopMarkZero, u"top-mark-out-of-range",
             u"una nota máxima de 0 hace que todas las notas salgan 0. Use un número desde 1."},
    KindText{TopMarkNegative, u"top-mark-out-of-range",
             u"una nota máxima de %1 hace que todas las notas salgan negativas o 0. Use un número desde 1."},
    KindText{TopMarkRounded, u"rounded", u"%1 no es un número entero: el programa califica sobre %2."},

    KindText{CueMissing, u"missing",
             u"no existe: en su lugar sonaría el aviso por defecto. Copie aquí el sonido, en WAV PCM de 16 bits."},
    KindText{CueNotWav, u"not-pcm16",
             u"no es un sonido WAV que el programa sepa leer: en su lugar sonaría el aviso por defecto. Guárdelo "
             u"como WAV PCM de 16 bits."},
    KindText{CueNotPcm16, u"not-pcm16",
             u"es un WAV %1, no PCM de 16 bits como piden los sonidos del programa: guárdelo como WAV PCM de 16 "
             u"bits."},
    KindText{PictureMissing, u"missing",
             u"no existe: el examen no mostraría la animación que cruza el pie de la hoja. Copie aquí un GIF "
             u"animado."},
    KindText{PictureUnreadable, u"unreadable-picture",
             u"no es una imagen que el programa sepa leer: el examen no mostraría la animación. Guárdela como GIF "
             u"animado."},
    KindText{PictureStill, u"not-animated",
             u"es una imagen fija: cruzaría el pie de la hoja sin moverse. Use un GIF animado."},
};

// The number after a placeholder's percent sign, or 0 where there is none.
constexpr int placeholderAt(QStringView message, qsizetype at)
{
    // Only a percent sign followed by one digit from 1 to 9 counts: "%0", "%%", "%a" and a percent
    // sign at the very end give 0 and are copied as plain text, and "%12" reads as %1 followed by
    // the character 2.
    if (message[at] != u'%' || at + 1 == message.size())
        return 0;
    const char16_t digit = message[at + 1].unicode();
    // The digit's value is its distance from '0' in UTF-16, so '7' gives 7.
    return digit >= u'1' && digit <= u'9' ? digit - u'0' : 0;
}

// The placeholders are %1 up to %n with none missing, so that no value is left out; -1 otherwise.
constexpr int placeholderCount(QStringView message)
{
    // Indexed by placeholder number; slot 0 counts every position that is not a placeholder and is
    // never read.
    std::array<int, 10> seen{};
    int highest = 0;
    for (qsizetype i = 0; i < message.size(); ++i) {
        const int n = placeholderAt(message, i);
        ++seen[std::size_t(n)];
        highest = n > highest ? n : highest;
    }
    // A gap below the highest number means a value would be required but never shown: "%1 y %3"
    // has highest 3 and no %2, so it gives -1. A number used twice, as %2 in the CountBeyondRows
    // message, is still one value.
    for (int n = 1; n <= highest; ++n) {
        if (seen[std::size_t(n)] == 0)
            return -1;
    }
    // With no placeholder at all, highest stays 0 and the message quotes no value.
    return highest;
}

// Evaluated by the compiler through the static_assert below, so a table out of step with the enum
// stops the build instead of showing a wrong message at run time.
constexpr bool tableIsWhole()
{
    for (std::size_t i = 0; i < kindTexts.size(); ++i) {
        // FindingKind(i) is the enumerator whose value is i, so a row inserted, dropped or moved
        // without the same change in the enum fails here.
        if (kindTexts[i].kind != FindingKind(i) || kindTexts[i].name.isEmpty()
            || placeholderCount(kindTexts[i].message) < 0)
            return false;
    }
    // The loop only looks at rows that exist, so rows missing from the end pass it; comparing the
    // size with PictureStill, the last enumerator, plus one catches them.
    return kindTexts.size() == std::size_t(PictureStill) + 1;
}
static_assert(tableIsWhole(), "one row a kind, in the enum's order, with no placeholder missing");

const KindText &textOf(FindingKind kind)
{
    // Direct indexing with no search: tableIsWhole has proved that the row at a kind's value is
    // that kind's row.
    return kindTexts[std::size_t(kind)];
}

} // namespace

QString kindName(FindingKind kind)
{
    // Makes a new QString from the constant view on each call.
    return textOf(kind).name.toString();
}

int quotedValueCount(FindingKind kind)
{
    // Counted from the message itself, so a kind's count follows its wording; makeFinding asserts
    // against it when a finding is built. For TooFewLines, whose message quotes %1 and «%2», it is
    // 2.
    return placeholderCount(textOf(kind).message);
}

// Copies the message character by character and replaces each placeholder with the value at its
// number minus one, so %1 takes values[0]. For MinutesBeyondClock with values {"500", "300"} the
// result begins "500 minutos son más de los que cuenta el reloj del examen (300 como mucho)".
QString kindMessage(FindingKind kind, const QStringList &values)
{
    // Checked only in debug builds; QStringList::value gives an empty string for an index past the
    // end, so in other builds too few values leave a placeholder blank and extra values go unused.
    Q_ASSERT(values.size() == quotedValueCount(kind));
    const QStringView message = textOf(kind).message;
    QString filled;
    // Sized for the message alone; QString grows as longer values are appended.
    filled.reserve(message.size());
    // One pass, so that a value holding "%2" is quoted as it is.
    for (qsizetype i = 0; i < message.size(); ++i) {
        const int n = placeholderAt(message, i);
        if (n == 0) {
            filled.append(message[i]);
            continue;
        }
        filled.append(values.value(n - 1));
        // Skips the digit that placeholderAt read after the percent sign; a placeholder is never
        // more than one digit.
        ++i;
    }
    return filled;
}

} // namespace check
