// The importer's readers: each format's features and faults, from small files written here.
#include "ImportShown.h"
#include "ProgramFolder.h"
#include "core/importing/GiftReader.h"
#include "core/importing/KvtmlReader.h"
#include "core/importing/SourceFormat.h"
#include "core/importing/SourceText.h"
#include "core/importing/SpreadsheetReader.h"

#include <QStringEncoder>
#include <QTest>

using testing::shownNotTaken;
using testing::shownQuestions;

namespace {

// Encodes the text in the given encoding and, when mark is true, puts that encoding's byte order
// mark in front, so the same characters can be fed to the decoder with and without the mark.
QByteArray encoded(const QString &text, QStringConverter::Encoding encoding, bool mark)
{
    // Only the WriteBom flag makes the encoder emit the mark; with Default the bytes start
    // straight at the first character, which is what the row without a mark relies on.
    QStringEncoder encoder(encoding, mark ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
    return encoder.encode(text);
}

// The reasons' first words are enough to tell them apart; the rest is for the teacher.
QStringList shortened(const QStringList &lines)
{
    // Each line keeps its first four space-separated words: "16: la entrada está inactiva y..."
    // becomes "16: la entrada está", so the row number and the kind of reason must match exactly.
    QStringList shorter;
    for (const QString &line : lines)
        shorter.append(line.section(u' ', 0, 3));
    return shorter;
}

const QString kvtmlTwoLanguages = QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<kvtml version="2.0">
  <information><title>Vocabulario</title></information>
  <identifiers>
    <identifier id="0"><name>Español</name><locale>es</locale></identifier>
    <identifier id="1"><name>English</name><locale>en</locale></identifier>
    <identifier id="2"><name>Français</name><locale>fr</locale></identifier>
  </identifiers>
  <entries>
    <entry id="0">
      <inactive>false</inactive>
      <translation id="0"><text>perro</text><comment>un animal</comment></translation>
      <translation id="1"><text>dog</text></translation>
      <translation id="2"><text>chien</text></translation>
    </entry>
    <entry id="1">
      <inactive>true</inactive>
      <translation id="0"><text>gato</text></translation>
      <translation id="1"><text>cat</text></translation>
    </entry>
    <entry id="2">
      <translation id="0"><text>niño &amp; niña</text></translation>
      <translation id="1"><text>child</text></translation>
    </entry>
    <entry id="3">
      <translation id="0"><text>casa</text></translation>
    </entry>
  </entries>
  <lessons>
    <lesson><name>Animales</name><entryid>0</entryid><entryid>1</entryid></lesson>
  </lessons>
</kvtml>
)");

const QString kvtmlOneLanguage = QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<kvtml version="2.0">
  <information><title>Animales</title></information>
  <identifiers><identifier id="0"><locale>es</locale></identifier></identifiers>
  <entries>
    <entry id="0"><translation id="0"><text>oso</text><comment>Un animal grande y pesado</comment></translation></entry>
    <entry id="1"><translation id="0"><text>delfín</text></translation></entry>
  </entries>
</kvtml>
)");

} // namespace

// Feeds each reader small texts and compares what it shows, "group | question | answer", and the
// rows it declines, "line: reason", against fixed expectations.
class TestImportReaders : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The same text in six encodings, each with the encoding name the decoder should report. It
    // holds €, curly quotes and Spanish letters, all present in Windows-1252, so every row must
    // give back every character.
    void encodings_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("encoding");
        const QString text = QStringLiteral("¿Año?;Ñandú € “x”");
        QTest::newRow("UTF-8") << text.toUtf8() << QStringLiteral("UTF-8");
        QTest::newRow("UTF-8 with its mark")
            << encoded(text, QStringConverter::Utf8, true) << QStringLiteral("UTF-8 con marca (BOM)");
        QTest::newRow("UTF-16 LE with its mark")
            << encoded(text, QStringConverter::Utf16LE, true) << QStringLiteral("UTF-16");
        QTest::newRow("UTF-16 BE with its mark")
            << encoded(text, QStringConverter::Utf16BE, true) << QStringLiteral("UTF-16");
        // Only the little-endian form is given without a mark, so this row checks that UTF-16 is
        // recognised from the bytes alone.
        QTest::newRow("UTF-16 LE without a mark")
            << encoded(text, QStringConverter::Utf16LE, false) << QStringLiteral("UTF-16 sin marca");
        QTest::newRow("Windows-1252") << testing::ansiBytes(text) << QStringLiteral("Windows-1252");
    }

    void encodings()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, encoding);
        // The expected text never has a mark in front, so the decoder must strip the mark as well
        // as name the encoding.
        const importing::DecodedText decoded = importing::decodeSource(bytes);
        QCOMPARE(decoded.text, QStringLiteral("¿Año?;Ñandú € “x”"));
        QCOMPARE(decoded.encoding, encoding);
    }

    // A shown question starts with its group, which is empty when the table has no topic column,
    // and several answers are joined with " / ".
    void spreadsheets_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<QStringList>("notTaken");
        const auto q = [](const char *line) { return QString::fromUtf8(line); };

        QTest::newRow("comma, no heading")
            << q("¿Capital de Francia?,París\r\n¿Y de Italia?,Roma\r\n")
            << QStringList{q(" | ¿Capital de Francia? | París"), q(" | ¿Y de Italia? | Roma")} << QStringList{};
        // The heading row is recognised and dropped, and the Tema column becomes the group.
        QTest::newRow("semicolon of a Spanish spreadsheet, with heading")
            << q("Pregunta;Respuesta;Tema\r\n¿3 x 4?;12;Tablas\r\n") << QStringList{q("Tablas | ¿3 x 4? | 12")}
            << QStringList{};
        // With no heading, a third column is still taken as the group.
        QTest::newRow("tab") << q("uno\tone\tInglés\ndos\ttwo\tInglés\n")
                             << QStringList{q("Inglés | uno | one"), q("Inglés | dos | two")} << QStringList{};
        QTest::newRow("doubled quotes") << q("\"What is the opposite of \"\"always\"\"?\",never\n")
                                        << QStringList{q(" | What is the opposite of \"always\"? | never")}
                                        << QStringList{};
        // The CRLF inside the quoted cell becomes one space, and the comma inside quotes stays
        // text rather than splitting the cell.
        QTest::newRow("separator and line break inside quotes")
            << q("\"Uno, dos\r\ny tres\",\"1,2,3\"\nfin,end\n")
            << QStringList{q(" | Uno, dos y tres | 1,2,3"), q(" | fin | end")} << QStringList{};
        // Headings are matched whatever their order, case or accents, and Pista fills the group
        // here.
        QTest::newRow("heading in another order, case and accents")
            << q("RESPUESTA;Pista;PREGUNTA\nMadrid;Capitales;¿Capital de España?\n")
            << QStringList{q("Capitales | ¿Capital de España? | Madrid")} << QStringList{};
        // An empty second answer adds nothing, so Perú keeps only "Lima".
        QTest::newRow("two answer columns")
            << q("pregunta,respuesta,respuesta 2\nCapital de Austria,Viena,Wien\nCapital de Perú,Lima,\n")
            << QStringList{q(" | Capital de Austria | Viena / Wien"), q(" | Capital de Perú | Lima")} << QStringList{};
        QTest::newRow("empty rows skipped, rows without answer or question reported")
            << q("a;1\r\n\r\n;;\r\nb;\r\n\"multi\nline\";2\r\n;3\r\nc;4\r\n")
            << QStringList{q(" | a | 1"), q(" | multi line | 2"), q(" | c | 4")}
            << QStringList{q("4: la fila no tiene respuesta."), q("7: la fila no tiene pregunta.")};
        QTest::newRow("blanks at the ends go")
            << q("  ¿Hola?  , dinamita \n") << QStringList{q(" | ¿Hola? | dinamita")} << QStringList{};
        // The unmatched quote stays in the answer as a character and the line break still ends the
        // row. The next test checks that this is noted.
        QTest::newRow("a quote that never closes is text")
            << q("a,\"b\nc,d\n") << QStringList{q(" | a | \"b"), q(" | c | d")} << QStringList{};
        QTest::newRow("a question starting with a heading's word is no heading")
            << q("Pregunta de examen: ¿2 + 2?,Respuesta: 4\n")
            << QStringList{q(" | Pregunta de examen: ¿2 + 2? | Respuesta: 4")} << QStringList{};
        // "sep=," fixes the comma as separator, so the semicolon in "uno;dos" stays inside the
        // question, and "Respuesta 2" adds a second answer.
        QTest::newRow("a separator named on the first line")
            << q("sep=,\r\nPregunta,Respuesta,Respuesta 2\r\nuno;dos,one,1\r\n")
            << QStringList{q(" | uno;dos | one / 1")} << QStringList{};
        // A "|" inside an answer comes through unchanged, even though the shown form uses bars to
        // divide fields.
        QTest::newRow("a bar in an answer stays")
            << q("¿Símbolo de la barra?,|\n") << QStringList{q(" | ¿Símbolo de la barra? | |")} << QStringList{};
    }

    void spreadsheets()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, questions);
        QFETCH(QStringList, notTaken);
        const importing::SourceRead read = importing::readSpreadsheet(text);
        QCOMPARE(shownQuestions(read), questions);
        QCOMPARE(shownNotTaken(read), notTaken);
    }

    void unclosedQuoteIsNoted()
    {
        const importing::SourceRead read = importing::readSpreadsheet(QStringLiteral("a,\"b\nc,d\n"));
        QCOMPARE(read.notes.size(), std::size_t(1));
        QCOMPARE(read.notes.front().line, 1);
    }

    void gift_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<QStringList>("notTaken");
        const auto q = [](const char *line) { return QString::fromUtf8(line); };

        QTest::newRow("short answer with a title")
            << q("::Capitales::¿Capital de Francia?{=París}\n")
            << QStringList{q("Capitales | ¿Capital de Francia? | París")} << QStringList{};
        // Feedback after "#" is dropped, and a %100% weight counts as a full answer like "=".
        QTest::newRow("several answers, feedback dropped")
            << q("¿Capital de Austria? {=Viena#¡Bien! =Wien =%100%Vienna}\n")
            << QStringList{q(" | ¿Capital de Austria? | Viena / Wien / Vienna")} << QStringList{};
        QTest::newRow("answers on their own lines") << q("¿Dos más dos?\n{\n=cuatro\n=4\n}\n")
                                                    << QStringList{q(" | ¿Dos más dos? | cuatro / 4")} << QStringList{};
        // T and FALSE both count. The question gains "(Verdadero o Falso)", and the answer is
        // written out in Spanish.
        QTest::newRow("true and false") << q("El Sol es una estrella.{T}\n\n::Luna::La Luna es un planeta.{FALSE#No}\n")
                                        << QStringList{q(" | El Sol es una estrella. (Verdadero o Falso) | Verdadero"),
                                                       q("Luna | La Luna es un planeta. (Verdadero o Falso) | Falso")}
                                        << QStringList{};
        // A margin of 0 makes the number exact, so "3.14:0" is taken. The "3.14:0.01" row below is
        // not.
        QTest::newRow("numerical, exact")
            << q("¿Año del descubrimiento?{#1492}\n\n¿Pi con dos decimales?{#3.14:0}\n")
            << QStringList{q(" | ¿Año del descubrimiento? | 1492"), q(" | ¿Pi con dos decimales? | 3.14")}
            << QStringList{};
        QTest::newRow("escapes") << q("::a\\:b::Uno\\=dos\\~tres\\#cuatro \\{cinco\\} seis\\\\{=x\\=y\\}}\n")
                                 << QStringList{q("a:b | Uno=dos~tres#cuatro {cinco} seis\\ | x=y}")} << QStringList{};
        QTest::newRow("comments and a category")
            << q("// exported\n$CATEGORY: $course$/top/Geografía\n\n// q1\n::T:: ¿Río de Sevilla? {=Guadalquivir}\n")
            << QStringList{q("T | ¿Río de Sevilla? | Guadalquivir")} << QStringList{};
        // The [html] marker and every tag go. The entities &nbsp;, &ntilde;, &amp; and &#233;
        // become a space, ñ, & and é.
        QTest::newRow("html markers stripped")
            << q("::H::[html]<p>¿Qué es <b>H<sub>2</sub>O</b>?&nbsp;Ni&ntilde;os &amp; &#233;l</p>{=agua}\n")
            << QStringList{q("H | ¿Qué es H2O? Niños & él | agua")} << QStringList{};
        // Answers in mid-sentence leave five underscores where the braces stood.
        QTest::newRow("a blank in the middle")
            << q("El {=Ebro} pasa por Zaragoza.\n") << QStringList{q(" | El _____ pasa por Zaragoza. | Ebro")}
            << QStringList{};
        QTest::newRow("types not taken, with their lines")
            << q("::MC::¿Color del cielo?{=azul ~verde ~rojo}\n"
                 "\n"
                 "::Emparejar::Une.{=España -> Madrid =Francia -> París}\n"
                 "\n"
                 "::Redacción::Describe tu ciudad.{}\n"
                 "\n"
                 "::Margen::¿Pi?{#3.14:0.01}\n"
                 "\n"
                 "::Intervalo::¿Entre uno y cinco?{#1..5}\n"
                 "\n"
                 "Solo una descripción.\n"
                 "\n"
                 "::Bien:: ¿Capital de Italia? {=Roma}\n"
                 "\n"
                 "¿Sin cerrar? {=x\n")
            << QStringList{q("Bien | ¿Capital de Italia? | Roma")}
            << QStringList{q("1: es de opción múltiple,"), q("3: es de emparejar; no"),
                           q("5: es de redacción (sin"),   q("7: es numérica con margen"),
                           q("9: es numérica con un"),     q("11: no tiene respuestas entre"),
                           q("15: falta la llave «}»")};
        // An answer with partial credit is dropped; only the fully right "Ebro" is kept.
        QTest::newRow("partial credit dropped")
            << q("¿Río?{=Ebro =%50%Tajo}\n") << QStringList{q(" | ¿Río? | Ebro")} << QStringList{};
    }

    void gift()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, questions);
        QFETCH(QStringList, notTaken);
        const importing::SourceRead read = importing::readGift(text);
        QCOMPARE(shownQuestions(read), questions);
        // Both sides are cut to four words, so a reason may go on to say more without breaking the
        // test.
        QCOMPARE(shortened(shownNotTaken(read)), shortened(notTaken));
    }

    void giftCategoryNamesTheGroup()
    {
        const importing::SourceRead read = importing::readGift(QStringLiteral(
            "$CATEGORY: $course$/top/Geografía/Capitales\n\n¿A?{=a}\n\n$CATEGORY: $course$/top/Ríos\n\n¿B?{=b}\n"));
        QCOMPARE(read.suggestedGroup, QStringLiteral("Capitales"));
        QCOMPARE(read.questions.size(), std::size_t(2));
        // The second category is told, its questions kept in the same group.
        QCOMPARE(read.notes.size(), std::size_t(1));
        QCOMPARE(read.notes.front().line, 5);
    }

    void kvtml_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<QStringList>("notTaken");
        const auto q = [](const char *line) { return QString::fromUtf8(line); };
        // With no languages named, es asks and en answers. Entry 2 is in no lesson, so it takes
        // the file's title. The switched-off entry 16 and the English-less entry 25 are reported.
        QTest::newRow("first two languages")
            << kvtmlTwoLanguages << QString() << QString()
            << QStringList{q("Animales | perro | dog"), q("Vocabulario | niño & niña | child")}
            << QStringList{q("16: la entrada está"), q("25: no tiene texto en")};
        // With en to fr, entry 21 joins the reasons because it lacks French.
        QTest::newRow("languages by code")
            << kvtmlTwoLanguages << q("en") << q("fr") << QStringList{q("Animales | dog | chien")}
            << QStringList{q("16: la entrada está"), q("21: no tiene texto en"), q("25: no tiene texto en")};
        // "english" matches the identifier's name regardless of case, and the unnamed side falls
        // to es here.
        QTest::newRow("languages by name, only one given")
            << kvtmlTwoLanguages << q("english") << QString()
            << QStringList{q("Animales | dog | perro"), q("Vocabulario | child | niño & niña")}
            << QStringList{q("16: la entrada está"), q("25: no tiene texto en")};
        // With a single language, the comment becomes the question and the word the answer. A word
        // without a comment cannot be asked.
        QTest::newRow("one language: the comment asks for the word")
            << kvtmlOneLanguage << QString() << QString()
            << QStringList{q("Animales | Un animal grande y pesado | oso")} << QStringList{q("7: la palabra no tiene")};
        // Naming the same language twice behaves like a one-language file: the uncommented entries
        // 21 and 25 are reported.
        QTest::newRow("one language asked for twice")
            << kvtmlTwoLanguages << q("es") << q("es") << QStringList{q("Animales | un animal | perro")}
            << QStringList{q("16: la entrada está"), q("21: la palabra no tiene"), q("25: la palabra no tiene")};
    }

    void kvtml()
    {
        QFETCH(QString, text);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QStringList, questions);
        QFETCH(QStringList, notTaken);
        // Empty codes in the pair leave the choice of languages to the reader.
        const importing::SourceRead read = importing::readKvtml(text.toUtf8(), {from, to});
        QCOMPARE(read.failure, QString());
        QCOMPARE(read.encoding, QStringLiteral("UTF-8"));
        QCOMPARE(shownQuestions(read), questions);
        QCOMPARE(shortened(shownNotTaken(read)), shortened(notTaken));
    }

    void kvtmlFailures_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("failure");
        // The failure lists the codes the file does have, in identifier order.
        QTest::newRow("a language it lacks") << kvtmlTwoLanguages.toUtf8() << QStringLiteral("de")
                                             << QStringLiteral("no tiene el idioma «de»; tiene: es, en, fr.");
        QTest::newRow("not XML") << QByteArray("<kvtml><entries><entry>") << QString()
                                 << QStringLiteral("no se puede leer como XML");
        QTest::newRow("other XML") << QByteArray("<?xml version=\"1.0\"?><html/>") << QString()
                                   << QStringLiteral("no es un archivo de vocabulario (.kvtml).");
    }

    void kvtmlFailures()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, from);
        QFETCH(QString, failure);
        // Only a prefix is compared, so whatever the message says after it, such as the parser's
        // detail, may vary.
        const importing::SourceRead read = importing::readKvtml(bytes, {from, {}});
        QVERIFY2(read.failure.startsWith(failure), qPrintable(read.failure));
        QVERIFY(read.questions.empty());
    }

    // For the format, content outweighs some names. A kvtml document is found behind .txt, while a
    // .gift or .CSV name wins over content of the other kind, case ignored. A .txt is judged by
    // its content alone.
    void formats_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("format");
        const int sheet = int(importing::SourceFormat::Spreadsheet);
        const int gift = int(importing::SourceFormat::Gift);
        const int kvtml = int(importing::SourceFormat::Kvtml);
        QTest::newRow("vocabulary whatever its name")
            << QStringLiteral("lista.txt") << kvtmlOneLanguage.toUtf8() << kvtml;
        QTest::newRow("gift by name") << QStringLiteral("banco.gift") << QByteArray("a,b\n") << gift;
        QTest::newRow("csv by name") << QStringLiteral("tabla.CSV") << QByteArray("::a::b{=c}\n") << sheet;
        QTest::newRow("a .txt export of GIFT")
            << QStringLiteral("preguntas-20261213.txt") << QByteArray("// question: 1\n::Q1::Hola{=adios}\n") << gift;
        QTest::newRow("a .txt of a table") << QStringLiteral("tabla.txt") << QByteArray("hola;adiós\n") << sheet;
        // Braces alone do not make GIFT: without "{=", "::" or similar marks the line stays a
        // table row.
        QTest::newRow("braces in a table are no GIFT")
            << QStringLiteral("t.txt") << QByteArray("conjunto {1,2},par\n") << sheet;
    }

    void formats()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(int, format);
        QCOMPARE(int(importing::detectFormat(name, bytes)), format);
    }
};

// The readers need no GUI, so a core application is enough to run the tests.
QTEST_GUILESS_MAIN(TestImportReaders)
#include "test_import_readers.moc"
