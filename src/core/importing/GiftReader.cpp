/*
 * Parses GIFT text into a SourceRead. blocksOf splits the text into blocks at blank lines, leaving
 * out // comment lines and giving each $CATEGORY line a block of its own. readBlock takes a
 * block's title, format marker and the question text around its one pair of braces; answersOfBody
 * then judges what lies between the braces. Each block ends as a question, a not-taken entry with
 * its reason, or a category naming the suggested group, and notes record what was kept with a
 * loss. Backslash escapes are skipped when the helpers search for syntax, and unescaped only turns
 * them into text at the end.
 */
#include "core/importing/GiftReader.h"

#include "core/importing/CellText.h"
#include "core/importing/HtmlText.h"

#include <QRegularExpression>

#include <optional>
#include <variant>

namespace importing {
namespace {

// A question as written: its lines joined, comments left out.
struct Block
{
    // The line the block starts on, counted from 1; not-taken entries and notes carry it.
    int line = 0;
    QString text;
};

std::vector<Block> blocksOf(const QString &text)
{
    std::vector<Block> blocks;
    Block current;
    // Only blocks with text are kept, so a run of blank lines makes no empty blocks.
    const auto close = [&] {
        if (!current.text.isEmpty())
            blocks.push_back(current);
        current = {};
    };
    // CRLF, CR and LF each count as one line end, so line numbers hold for files from any system.
    // CRLF is tried first in the alternation, so it is not split into two ends.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    const QStringList lines = text.split(lineEnd);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines[i];
        const QString trimmed = line.trimmed();
        // A comment line neither ends a block nor adds to it: the lines on either side of it stay
        // joined.
        if (trimmed.startsWith(QLatin1String("//")))
            continue;
        if (trimmed.isEmpty()) {
            close();
            continue;
        }
        // A category line closes the block before it and is closed again once added, so it stands
        // alone: "$CATEGORY: a" directly followed by a question gives two blocks.
        const bool category = trimmed.startsWith(QLatin1String("$CATEGORY:"), Qt::CaseInsensitive);
        if (category)
            close();
        // The first line sets the block's number; later lines are joined with "\n" and keep their
        // own leading blanks.
        if (current.text.isEmpty())
            current.line = int(i + 1);
        else
            current.text.append(u'\n');
        current.text.append(line);
        if (category)
            close();
    }
    close();
    return blocks;
}

// The position of `what` at or after `from` that no backslash escapes, or -1.
qsizetype findUnescaped(const QString &text, QStringView what, qsizetype from = 0)
{
    // A backslash skips itself and the character after it, so in "\{" no "{" is found. `what` may
    // span several characters, as "::" and "->" do.
    for (qsizetype i = from; i < text.size(); ++i) {
        if (text[i] == u'\\') {
            ++i;
            continue;
        }
        if (QStringView(text).sliced(i).startsWith(what))
            return i;
    }
    return -1;
}

qsizetype findAnswerMark(const QString &text, qsizetype from)
{
    // Skips escapes as findUnescaped does, but stops at either answer mark.
    for (qsizetype i = from; i < text.size(); ++i) {
        if (text[i] == u'\\')
            ++i;
        else if (text[i] == u'=' || text[i] == u'~')
            return i;
    }
    return -1;
}

QString unescaped(const QString &text)
{
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\\' && i + 1 < text.size()) {
            const QChar next = text[i + 1];
            if (QStringView(u":=~#{}\\").contains(next)) {
                plain.append(next);
                ++i;
                continue;
            }
            if (next == u'n') {
                plain.append(u'\n');
                ++i;
                continue;
            }
        }
        plain.append(text[i]);
    }
    return plain;
}

struct Answer
{
    QChar mark;
    // Empty when the answer gives no percentage.
    QString weight;
    QString text;
};

// The answers of a block, each from its "=" or "~" to the next; nothing when the block
// does not start with one.
std::optional<std::vector<Answer>> answersOf(const QString &body)
{
    std::vector<Answer> answers;
    const QString trimmed = body.trimmed();
    qsizetype i = 0;
    // Text before the first mark makes the whole body unreadable: "x =a" gives nothing. An empty
    // body gives an empty list, not nothing.
    while (i < trimmed.size()) {
        const QChar mark = trimmed[i];
        if (mark != u'=' && mark != u'~')
            return std::nullopt;
        // "->" of a matching pair holds no "=", so any unescaped "=" or "~" starts an answer.
        const qsizetype next = findAnswerMark(trimmed, i + 1);
        const qsizetype end = next < 0 ? trimmed.size() : next;
        QString raw = trimmed.mid(i + 1, end - i - 1);
        Answer answer{mark, {}, {}};
        // A weight sits between two percent signs after the mark: "=%50%Paris" gives weight "50"
        // and text "Paris". With no second "%", the text keeps its "%".
        if (raw.startsWith(u'%')) {
            const qsizetype percent = raw.indexOf(u'%', 1);
            if (percent > 0) {
                answer.weight = raw.mid(1, percent - 1).trimmed();
                raw = raw.mid(percent + 1);
            }
        }
        // Feedback after an unescaped "#" is dropped. The text is left escaped, for shown to
        // resolve later.
        const qsizetype feedback = findUnescaped(raw, u"#");
        answer.text = feedback < 0 ? raw : raw.left(feedback);
        answers.push_back(answer);
        i = end;
    }
    return answers;
}

bool fullWeight(const QString &weight)
{
    bool ok = false;
    // No weight counts as full; otherwise only a number equal to 100 does. "100" and "100.0"
    // qualify, while "50" and "abc" do not.
    return weight.isEmpty() || (weight.toDouble(&ok) == 100 && ok);
}

struct NotTaken
{
    QString reason;
};

using Answers = std::variant<QStringList, NotTaken>;

// The exact value of a numerical answer, or why it has none.
Answers exactNumber(const QString &written)
{
    QString value = written.trimmed();
    // Any ".." is taken as a range such as "1..5", which the sheet cannot check as one exact text.
    if (value.contains(QLatin1String("..")))
        return NotTaken{QStringLiteral("es numérica con un intervalo de respuestas: la hoja solo comprueba una "
                                       "respuesta exacta; no se toma.")};
    const qsizetype colon = findUnescaped(value, u":");
    // A colon starts the margin. "3.14:0" is taken as "3.14", but "3.14:0.01" is refused, and so
    // is a margin that is not a number.
    if (colon >= 0) {
        bool ok = false;
        const double margin = unescaped(value.mid(colon + 1)).trimmed().toDouble(&ok);
        if (!ok || margin != 0)
            return NotTaken{QStringLiteral("es numérica con margen de error: la hoja solo comprueba una respuesta "
                                           "exacta; no se toma.")};
        value = value.left(colon).trimmed();
    }
    bool ok = false;
    // The value is only checked as a number. The kept answer is the text as written, unescaped, so
    // "3.0" stays "3.0" and does not become "3".
    static_cast<void>(unescaped(value).toDouble(&ok));
    if (!ok)
        return NotTaken{QStringLiteral("es numérica pero su respuesta no es un número; no se toma.")};
    return QStringList{unescaped(value)};
}

Answers numericalAnswers(const QString &body)
{
    // With no answer marks, the whole body is one answer, its feedback cut first: "{#42#bien}"
    // gives the body "42#bien" and the answer "42".
    if (findUnescaped(body, u"=") < 0 && findUnescaped(body, u"~") < 0) {
        const qsizetype feedback = findUnescaped(body, u"#");
        return exactNumber(feedback < 0 ? body : body.left(feedback));
    }
    const auto answers = answersOf(body);
    if (!answers)
        return NotTaken{QStringLiteral("tiene unas respuestas numéricas que no se entienden; no se toma.")};
    QStringList values;
    for (const Answer &answer : *answers) {
        // Wrong and partly weighted answers are passed over. A full right answer that is not an
        // exact number refuses the whole question.
        if (answer.mark != u'=' || !fullWeight(answer.weight))
            continue;
        const Answers value = exactNumber(answer.text);
        if (const auto *why = std::get_if<NotTaken>(&value))
            return *why;
        values.append(std::get<QStringList>(value));
    }
    if (values.isEmpty())
        return NotTaken{QStringLiteral("ninguna de sus respuestas numéricas vale la puntuación completa; no se toma.")};
    return values;
}

std::optional<QString> trueOrFalse(const QString &body)
{
    const qsizetype feedback = findUnescaped(body, u"#");
    // Case is ignored and feedback cut: "{t#Sí}" and "{TRUE}" both give "Verdadero".
    const QString word = (feedback < 0 ? body : body.left(feedback)).trimmed().toUpper();
    if (word == QLatin1String("T") || word == QLatin1String("TRUE"))
        return QStringLiteral("Verdadero");
    if (word == QLatin1String("F") || word == QLatin1String("FALSE"))
        return QStringLiteral("Falso");
    return std::nullopt;
}

// Fills one SourceRead as it goes. read moves that result out, so each object serves a single
// text.
class GiftReading
{
public:
    SourceRead read(const QString &text)
    {
        m_read.format = QStringLiteral("GIFT");
        for (const Block &block : blocksOf(text))
            readBlock(block);
        return std::move(m_read);
    }

private:
    void notTaken(const Block &block, const QString &reason) { m_read.notTaken.push_back({block.line, reason}); }

    QString shown(const QString &raw, bool html) const
    {
        // Escapes are resolved first, then HTML becomes text when the block is marked [html], and
        // last the result is made one line.
        const QString plain = unescaped(raw);
        return oneLine(html ? htmlToText(plain) : plain);
    }

    void readCategory(const Block &block)
    {
        // The prefix is cut by its length, which fits the case-insensitive test. The last path
        // part that neither is "top" nor starts with "$" names the group:
        // "$course$/top/Historia/Siglos" gives "Siglos".
        const QString path = block.text.trimmed().mid(int(qstrlen("$CATEGORY:"))).trimmed();
        QString name;
        for (const QString &part : path.split(u'/', Qt::SkipEmptyParts)) {
            const QString trimmed = part.trimmed();
            if (!trimmed.startsWith(u'$') && trimmed != QLatin1String("top"))
                name = trimmed;
        }
        if (name.isEmpty())
            return;
        // The first category names the group. A later, different one only adds a note, since every
        // question of the text goes to that one group.
        if (m_read.suggestedGroup.isEmpty())
            m_read.suggestedGroup = name;
        else if (name != m_read.suggestedGroup)
            m_read.notes.push_back({block.line,
                                    QStringLiteral("empieza otra categoría, «%1»: sus preguntas van al "
                                                   "mismo grupo que las de «%2».")
                                        .arg(name, m_read.suggestedGroup)});
    }

    void readBlock(const Block &block)
    {
        if (block.text.trimmed().startsWith(QLatin1String("$CATEGORY:"), Qt::CaseInsensitive)) {
            readCategory(block);
            return;
        }
        QString rest = block.text.trimmed();
        QString title;
        // A title is written as "::Título::" before the question. A title left unclosed refuses
        // the block; it is not read as question text.
        if (rest.startsWith(QLatin1String("::"))) {
            const qsizetype end = findUnescaped(rest, u"::", 2);
            if (end < 0) {
                notTaken(block, QStringLiteral("el título («::») no se cierra; no se toma."));
                return;
            }
            title = rest.mid(2, end - 2);
            rest = rest.mid(end + 2).trimmed();
        }
        // The marker is looked for only at the start, after any title. Only [html] changes how the
        // text is read; the other markers are removed and their text taken as written.
        static const QRegularExpression marker(QStringLiteral("^\\[(html|moodle|plain|markdown)\\]"),
                                               QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch format = marker.match(rest);
        const bool html
            = format.hasMatch() && format.captured(1).compare(QLatin1String("html"), Qt::CaseInsensitive) == 0;
        if (format.hasMatch())
            rest = rest.mid(format.capturedLength());

        // The first unescaped "{" and the next unescaped "}" hold the answers. Another "{" after
        // them means a question with several gaps.
        const qsizetype open = findUnescaped(rest, u"{");
        if (open < 0) {
            notTaken(block,
                     QStringLiteral("no tiene respuestas entre llaves: es una descripción, no una pregunta; "
                                    "no se toma."));
            return;
        }
        const qsizetype close = findUnescaped(rest, u"}", open + 1);
        if (close < 0) {
            notTaken(block, QStringLiteral("falta la llave «}» que cierra sus respuestas; no se toma."));
            return;
        }
        const QString after = rest.mid(close + 1);
        if (findUnescaped(after, u"{") >= 0) {
            notTaken(block, QStringLiteral("tiene más de un hueco con respuestas; no se toma."));
            return;
        }
        // The text on both sides of the braces becomes one line with "_____" for the gap. "El
        // {=Sol} es una estrella" gives "El _____ es una estrella", and "{=Sol} brilla" gives
        // "_____ brilla".
        QString question = shown(rest.left(open), html);
        const QString tail = shown(after, html);
        if (!tail.isEmpty())
            question = question.isEmpty() ? QStringLiteral("_____ %1").arg(tail)
                                          : QStringLiteral("%1 _____ %2").arg(question, tail);
        if (question.isEmpty()) {
            notTaken(block, QStringLiteral("no tiene texto de pregunta; no se toma."));
            return;
        }
        // The question is passed by reference, so a true/false question can have its hint
        // appended.
        const Answers answers = answersOfBody(block, rest.mid(open + 1, close - open - 1), html, question);
        if (const auto *why = std::get_if<NotTaken>(&answers)) {
            notTaken(block, why->reason);
            return;
        }
        // The title is cleaned as the question is; an empty title stays empty.
        m_read.questions.push_back({block.line, shown(title, html), question, std::get<QStringList>(answers)});
    }

    Answers answersOfBody(const Block &block, const QString &body, bool html, QString &question)
    {
        const QString trimmed = body.trimmed();
        if (trimmed.isEmpty())
            return NotTaken{QStringLiteral("es de redacción (sin respuesta fija); no se toma.")};
        // A leading "#" makes the question numerical, whatever follows it.
        if (trimmed.startsWith(u'#'))
            return numericalAnswers(trimmed.mid(1));
        // True/false is tried before the answer marks, since "T" or "F" has none.
        if (const auto truth = trueOrFalse(trimmed)) {
            question.append(QStringLiteral(" (Verdadero o Falso)"));
            return QStringList{*truth};
        }
        const auto answers = answersOf(trimmed);
        if (!answers)
            return NotTaken{QStringLiteral("tiene unas respuestas que no se entienden; no se toma.")};
        QStringList right;
        bool partial = false;
        for (const Answer &answer : *answers) {
            // A single "~" refuses the whole question wherever it stands, and so does any "->"
            // pair. Both cases are checked before any weight is looked at.
            if (answer.mark == u'~')
                return NotTaken{QStringLiteral("es de opción múltiple, y la hoja no muestra opciones; no se toma.")};
            if (findUnescaped(answer.text, u"->") >= 0)
                return NotTaken{QStringLiteral("es de emparejar; no se toma.")};
            // Partly weighted answers are left out and noted once, after the loop. A full answer
            // that is empty after cleaning is left out without a note.
            if (!fullWeight(answer.weight)) {
                partial = true;
                continue;
            }
            const QString text = shown(answer.text, html);
            if (!text.isEmpty())
                right.append(text);
        }
        if (right.isEmpty())
            return NotTaken{QStringLiteral("ninguna de sus respuestas vale la puntuación completa; no se toma.")};
        if (partial)
            m_read.notes.push_back({block.line,
                                    QStringLiteral("las respuestas con puntuación parcial no se toman: "
                                                   "la hoja da una respuesta por buena o por mala.")});
        return right;
    }

    SourceRead m_read;
};

} // namespace

SourceRead readGift(const QString &text)
{
    // A fresh GiftReading for each call, since read moves its result out.
    return GiftReading().read(text);
}

} // namespace importing
