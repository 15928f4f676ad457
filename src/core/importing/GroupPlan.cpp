/*
 * Turns what the readers took from one or more sources into a plan of question files, and writes
 * nothing. planGroup first merges every question whose text appears again in any source. The first
 * occurrence keeps its source, line and banner, and it gathers the new answers of the later ones.
 * Each merged question then becomes one PlannedFile holding a numbered name, its four lines, its
 * encoded bytes and notes for the teacher. groupNameProblem decides whether a name can be a group
 * folder, and suggestedGroupName uses it to choose between a source's own name and its file name.
 */
#include "core/importing/GroupPlan.h"

#include "core/importing/CellText.h"
#include "core/importing/SourceFormat.h"

#include <QHash>

namespace importing {
namespace {

// Pads the one-based index to as many digits as the count has, and never fewer than two, so the
// names sort in order as text. With 150 questions the fifth file is "005.txt"; with 7 questions it
// is "05.txt".
QString fileNameFor(std::size_t index, std::size_t count)
{
    const int width = std::max(2, int(QString::number(count).size()));
    return QStringLiteral("%1.txt").arg(index + 1, width, 10, QLatin1Char('0'));
}

QString sourceName(const QString &fileName)
{
    // Keeps what follows the last forward slash, and a name without one comes back whole. A
    // backslash does not split the name.
    return fileName.section(u'/', -1);
}

} // namespace

namespace {

// A question asked again with another answer (the seven weekdays of "Es un día de la
// semana.") is one question with several right answers: the program would otherwise
// draw the same question twice and judge it by one answer only.
struct MergedQuestion
{
    QString source;
    SourceQuestion question;
    std::vector<int> mergedLines;
};

// Questions match on their exact text, so case and spacing count. The hash stores an index into
// `merged` and not a reference, because push_back can move the elements. A repeat adds only the
// answers its first occurrence lacks and records its own line, so the first occurrence keeps its
// place in the order.
std::vector<MergedQuestion> mergedQuestions(const std::vector<ReadSource> &sources)
{
    std::vector<MergedQuestion> merged;
    QHash<QString, std::size_t> byQuestion;
    for (const ReadSource &source : sources) {
        for (const SourceQuestion &question : source.read.questions) {
            const auto earlier = byQuestion.constFind(question.question);
            if (earlier == byQuestion.constEnd()) {
                byQuestion.insert(question.question, merged.size());
                merged.push_back({sourceName(source.fileName), question, {}});
                continue;
            }
            MergedQuestion &first = merged[*earlier];
            for (const QString &answer : question.answers)
                if (!first.question.answers.contains(answer))
                    first.question.answers.append(answer);
            first.mergedLines.push_back(question.line);
        }
    }
    return merged;
}

// For lines {12, 30} this gives "12, 30".
QString lineList(const std::vector<int> &lines)
{
    QStringList shown;
    for (const int line : lines)
        shown.append(QString::number(line));
    return shown.join(QStringLiteral(", "));
}

} // namespace

// Files follow the merged order: the order of the sources, then of the questions within each
// source.
GroupPlan planGroup(const std::vector<ReadSource> &sources)
{
    GroupPlan plan;
    const std::vector<MergedQuestion> questions = mergedQuestions(sources);
    for (const MergedQuestion &merged : questions) {
        // This is a copy, so narrowing its answers leaves the merged question as it was.
        SourceQuestion question = merged.question;
        QStringList left;
        // An answer dropped here goes into `left`, and each one gets its own note below.
        question.answers = writableAnswers(question.answers, &left);
        PlannedFile file;
        // One file is made per merged question, so the current size is this file's index. The
        // width comes from the total count and is the same for the whole group.
        file.name = fileNameFor(plan.files.size(), questions.size());
        file.source = merged.source;
        file.line = question.line;
        // The first line names the source and the line of the first occurrence. The last line
        // joins the answers that remain.
        file.lines = {QStringLiteral("%1, línea %2").arg(oneLine(file.source)).arg(question.line), question.banner,
                      question.question, answerLine(question.answers)};
        // file.utf8 comes back true when some character has no Windows-1252 byte, which is
        // reported in the note below.
        file.bytes = questionFileBytes(file.lines, &file.utf8);
        if (!merged.mergedLines.empty())
            file.notes.append(QStringLiteral("la misma pregunta vuelve en la(s) línea(s) %1: sus respuestas se "
                                             "juntan aquí.")
                                  .arg(lineList(merged.mergedLines)));
        for (const QString &answer : left)
            file.notes.append(QStringLiteral("se deja fuera la respuesta «%1»: acaba en «\\» y se juntaría con la "
                                             "siguiente.")
                                  .arg(answer));
        if (question.answers.size() > 1) {
            // Once any file has more than one answer this stays true for the whole plan.
            plan.needsSeveralAnswers = true;
            file.notes.append(QStringLiteral("tiene %1 respuestas buenas, escritas «%2»: el programa solo las "
                                             "acepta por separado con «varias respuestas» en "
                                             "configuracion/correccion.txt.")
                                  .arg(question.answers.size())
                                  .arg(file.lines.key));
        } else if (file.lines.key.contains(u'|')) {
            // With one answer the key is written as it is, so a bar inside it is not escaped and
            // the switch would split it.
            file.notes.append(QStringLiteral("su respuesta lleva «|»: con «varias respuestas» en "
                                             "configuracion/correccion.txt se leería como varias."));
        }
        if (file.utf8)
            file.notes.append(QStringLiteral("tiene caracteres que Windows-1252 no tiene: se guarda en UTF-8 "
                                             "con marca (BOM)."));
        plan.files.push_back(std::move(file));
    }
    return plan;
}

QString suggestedGroupName(const ReadSource &source)
{
    // The reader's own suggestion is used only when groupNameProblem finds nothing wrong with it.
    QString own = oneLine(source.read.suggestedGroup);
    if (groupNameProblem(own).isEmpty())
        return own;
    // Otherwise the name comes from baseName of the file name: slashes become dashes, leading dots
    // go, and the ends are trimmed. The result is returned without another check.
    QString fromFile = oneLine(baseName(source.fileName));
    fromFile.replace(u'/', u'-').replace(u'\\', u'-');
    while (fromFile.startsWith(u'.'))
        fromFile.remove(0, 1);
    return fromFile.trimmed();
}

QString severalAnswersSwitch(const QStringList &groups)
{
    // For {"A", "B"} this gives "varias respuestas: A, B".
    return QStringLiteral("varias respuestas: %1").arg(groups.join(QStringLiteral(", ")));
}

QString severalAnswersAdvice(const QStringList &groups)
{
    return QStringLiteral("Para que valga cualquiera de las respuestas separadas por «|», añada a "
                          "configuracion/correccion.txt la línea «%1».")
        .arg(severalAnswersSwitch(groups));
}

// The checks run in order and only the first problem is returned; an empty result means the name
// can be used. The length limit counts UTF-8 bytes, so 200 bytes and not 200 characters.
QString groupNameProblem(const QString &name)
{
    if (name.trimmed().isEmpty())
        return QStringLiteral("el nombre del grupo está vacío.");
    if (name != name.trimmed())
        return QStringLiteral("el nombre del grupo empieza o acaba con un espacio.");
    if (name.startsWith(u'.'))
        return QStringLiteral("el nombre del grupo empieza por un punto, y el programa no muestra esas carpetas.");
    if (name.contains(u'/') || name.contains(u'\\'))
        return QStringLiteral("el nombre del grupo no puede llevar «/» ni «\\».");
    for (const QChar ch : name)
        if (ch.category() == QChar::Other_Control)
            return QStringLiteral("el nombre del grupo lleva caracteres de control.");
    if (name.toUtf8().size() > 200)
        return QStringLiteral("el nombre del grupo es demasiado largo.");
    return {};
}

} // namespace importing
