/*
 * Turns text saved by a spreadsheet into questions. readSpreadsheet takes the separator from a
 * leading "sep=" line or else from separatorOf, which parses up to 20 rows with each candidate.
 * TableParser then splits the whole text into rows of cells, keeping the line each row starts on
 * and the lines of unclosed quotes. The first non-blank row sets the columns when it names at
 * least two roles; otherwise the question, answer and banner are columns 0, 1 and 2. Each later
 * non-blank row becomes a question, or else a remark giving why it was not taken.
 */
#include "core/importing/SpreadsheetReader.h"

#include "core/importing/CellText.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <array>
#include <optional>

namespace importing {
namespace {

struct Row
{
    // The line the row starts on, counted from 1; a quoted cell holding line breaks makes the next
    // row start further down.
    int line = 0;
    QStringList cells;
};

struct Table
{
    std::vector<Row> rows;
    // Lines where a quote opened and never closed; its cell was then read as plain text.
    std::vector<int> unclosedQuotes;
};

class TableParser
{
public:
    // Holds a reference to the text, so the text must outlive the parser.
    TableParser(const QString &text, QChar separator) : m_text(text), m_separator(separator) {}

    Table parse(qsizetype rowLimit = -1)
    {
        Table table;
        // A negative limit means no limit. No empty row follows a final line break, because the
        // loop stops once the position reaches the end.
        while (m_pos < m_text.size() && (rowLimit < 0 || qsizetype(table.rows.size()) < rowLimit))
            table.rows.push_back(readRow(table.unclosedQuotes));
        return table;
    }

private:
    // Needs the position to be inside the text.
    bool atLineEnd() const { return m_text[m_pos] == u'\n' || m_text[m_pos] == u'\r'; }

    void skipLineEnd()
    {
        // A CR LF pair counts as one line end, and so does a lone CR or a lone LF.
        if (m_text[m_pos] == u'\r' && m_pos + 1 < m_text.size() && m_text[m_pos + 1] == u'\n')
            ++m_pos;
        ++m_pos;
        ++m_line;
    }

    Row readRow(std::vector<int> &unclosedQuotes)
    {
        Row row{m_line, {}};
        while (true) {
            // A row always gets at least one cell: a blank line gives one empty cell, and "a,"
            // gives "a" and an empty cell.
            row.cells.append(readCell(unclosedQuotes));
            if (m_pos >= m_text.size())
                return row;
            if (m_text[m_pos] == m_separator) {
                ++m_pos;
                continue;
            }
            // Only a line end can be here, because every cell reader stops at the end of the text,
            // at the separator or at a line end.
            skipLineEnd();
            return row;
        }
    }

    QString readCell(std::vector<int> &unclosedQuotes)
    {
        if (m_pos < m_text.size() && m_text[m_pos] == u'"') {
            if (auto quoted = readQuotedCell())
                return *quoted;
            // The line is recorded, and the cell is then read from the opening quote as plain
            // text, so the quote stays in the cell.
            unclosedQuotes.push_back(m_line);
        }
        return readPlainCell();
    }

    // Leaves the position where it was when the quote never closes.
    std::optional<QString> readQuotedCell()
    {
        const qsizetype start = m_pos;
        const int startLine = m_line;
        QString cell;
        ++m_pos;
        while (m_pos < m_text.size()) {
            const QChar ch = m_text[m_pos];
            if (ch == u'"') {
                // A doubled quote inside quotes stands for one quote character.
                if (m_pos + 1 < m_text.size() && m_text[m_pos + 1] == u'"') {
                    cell.append(u'"');
                    m_pos += 2;
                    continue;
                }
                ++m_pos;
                // Whatever follows the closing quote up to the separator belongs to the cell.
                cell.append(readPlainCell());
                return cell;
            }
            // Line breaks inside quotes are kept as written and still advance the line count, so
            // the lines of later rows stay right.
            if (ch == u'\r' || ch == u'\n') {
                cell.append(ch);
                if (ch == u'\r' && m_pos + 1 < m_text.size() && m_text[m_pos + 1] == u'\n')
                    cell.append(m_text[++m_pos]);
                ++m_line;
                ++m_pos;
                continue;
            }
            cell.append(ch);
            ++m_pos;
        }
        // Rewinding both the position and the line lets readCell reread from the quote as a plain
        // cell.
        m_pos = start;
        m_line = startLine;
        return std::nullopt;
    }

    QString readPlainCell()
    {
        const qsizetype start = m_pos;
        while (m_pos < m_text.size() && m_text[m_pos] != m_separator && !atLineEnd())
            ++m_pos;
        return m_text.mid(start, m_pos - start);
    }

    const QString &m_text;
    QChar m_separator;
    qsizetype m_pos = 0;
    int m_line = 1;
};

// The separator that splits the first rows into the same number of cells, two at least;
// among equals, tab before semicolon before comma, as a semicolon or a tab in a text is rarer.
QChar separatorOf(const QString &text)
{
    constexpr std::array candidates{u'\t', u';', u','};
    // When no candidate splits the first row into two or more cells, the answer is comma.
    QChar best = u',';
    qsizetype bestScore = -1;
    for (const char16_t candidate : candidates) {
        const Table sample = TableParser(text, QChar(candidate)).parse(20);
        if (sample.rows.empty())
            continue;
        // The first row sets the width; the score counts the sampled rows of that width, the first
        // row included.
        const qsizetype width = sample.rows.front().cells.size();
        if (width < 2)
            continue;
        qsizetype alike = 0;
        for (const Row &row : sample.rows)
            alike += row.cells.size() == width ? 1 : 0;
        // Strictly greater, so on a tie the earlier candidate keeps its place. For rows "a;b,c"
        // and "d;e,f", semicolon and comma both score 2 and semicolon stays.
        if (alike > bestScore) {
            bestScore = alike;
            best = QChar(candidate);
        }
    }
    return best;
}

enum class Role { Question, Answer, Banner, None };

// A heading is the word alone, in the plural, or followed by a number or one more word
// ("Respuesta 2", "Respuesta correcta"): a question that starts with one of them is no heading.
Role roleOfHeading(const QString &cell)
{
    // The lazy word followed by an optional s drops one final s: "respuestas" gives "respuesta"
    // and "soluciones" gives "solucione". "pregunta de historia" has three words and does not
    // match. Only a-z letters match.
    static const QRegularExpression heading(QStringLiteral("^([a-z]+?)s?(\\s+(\\d+|[a-z]+))?$"));
    const QRegularExpressionMatch match = heading.match(folded(cell));
    if (!match.hasMatch())
        return Role::None;
    const QString word = match.captured(1);
    const auto any = [&](std::initializer_list<const char *> words) {
        return std::ranges::any_of(words, [&](const char *w) { return word == QLatin1String(w); });
    };
    if (any({"pregunta", "question", "enunciado"}))
        return Role::Question;
    if (any({"respuesta", "solucion", "solucione", "answer"}))
        return Role::Answer;
    if (any({"pista", "tema", "rotulo", "hint", "topic"}))
        return Role::Banner;
    return Role::None;
}

// The defaults are used when there is no heading row; -1 later marks a role with no column.
struct Columns
{
    qsizetype question = 0;
    QList<qsizetype> answers{1};
    qsizetype banner = 2;
};

// Named columns when the first row names at least two of them.
std::optional<Columns> headingColumns(const Row &first)
{
    std::optional<qsizetype> question;
    std::optional<qsizetype> banner;
    QList<qsizetype> answers;
    QList<qsizetype> unnamed;
    for (qsizetype i = 0; i < first.cells.size(); ++i) {
        switch (roleOfHeading(first.cells[i])) {
        case Role::Question:
            // Only the first question column and the first banner column count; every answer
            // column is kept.
            if (!question)
                question = i;
            break;
        case Role::Answer: answers.append(i); break;
        case Role::Banner:
            if (!banner)
                banner = i;
            break;
        case Role::None: unnamed.append(i); break;
        }
    }
    // Roles are counted, not columns, so two answer headings alone count once and are not enough.
    const int named = (question ? 1 : 0) + (answers.isEmpty() ? 0 : 1) + (banner ? 1 : 0);
    if (named < 2)
        return std::nullopt;
    Columns columns;
    // Unnamed columns fill a missing question first and then a missing answer, from left to right.
    // With "Tema, Respuesta, X" the banner is 0, the answers 1 and the question 2.
    if (!question && !unnamed.isEmpty())
        question = unnamed.takeFirst();
    if (answers.isEmpty() && !unnamed.isEmpty())
        answers.append(unnamed.takeFirst());
    // With no question column, cellAt gives an empty string, so every row is reported as lacking a
    // question.
    columns.question = question.value_or(-1);
    columns.answers = answers;
    columns.banner = banner.value_or(-1);
    return columns;
}

QString cellAt(const Row &row, qsizetype column)
{
    // A column outside the row, or -1, gives an empty string, so short rows simply have empty
    // cells.
    return column >= 0 && column < row.cells.size() ? oneLine(row.cells[column]) : QString();
}

bool isBlank(const Row &row)
{
    return std::ranges::all_of(row.cells, [](const QString &cell) { return oneLine(cell).isEmpty(); });
}

// The first line a spreadsheet writes to name its separator ("sep=;"), if there is one.
std::optional<QChar> declaredSeparator(const QString &text)
{
    // Matched only at the very start of the text, and only with a line break after the one
    // character.
    static const QRegularExpression declaration(QStringLiteral("^sep=(.)(\\r\\n|\\r|\\n)"));
    const QRegularExpressionMatch match = declaration.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1).front();
}

} // namespace

SourceRead readSpreadsheet(const QString &text)
{
    SourceRead read;
    read.format = QStringLiteral("hoja de cálculo");
    const std::optional<QChar> declared = declaredSeparator(text);
    // The declaration is a line of its own: blank it out, so that the rows keep their numbers.
    const QString rows = declared ? QString(text).replace(0, 5, QStringLiteral("     ")) : text;
    const QChar separator = declared.value_or(separatorOf(rows));
    const Table table = TableParser(rows, separator).parse();
    for (const int line : table.unclosedQuotes)
        read.notes.push_back({line,
                              QStringLiteral("unas comillas abiertas aquí no se cierran: la celda se toma "
                                             "como texto, comillas incluidas.")});

    std::size_t first = 0;
    Columns columns;
    // Leading blank rows are skipped first, so a heading row may come after empty lines; only that
    // first non-blank row is tested.
    while (first < table.rows.size() && isBlank(table.rows[first]))
        ++first;
    if (first < table.rows.size()) {
        if (const auto named = headingColumns(table.rows[first])) {
            columns = *named;
            ++first;
        }
    }
    for (std::size_t i = first; i < table.rows.size(); ++i) {
        const Row &row = table.rows[i];
        if (isBlank(row))
            continue;
        // Follows the field order of SourceQuestion: line, banner, question, answers.
        SourceQuestion question{row.line, cellAt(row, columns.banner), cellAt(row, columns.question), {}};
        for (const qsizetype column : columns.answers) {
            const QString answer = cellAt(row, column);
            // Empty answer cells are dropped; the others keep the order of their columns.
            if (!answer.isEmpty())
                question.answers.append(answer);
        }
        // A row lacking both a question and an answer is reported for the missing question.
        if (question.question.isEmpty())
            read.notTaken.push_back({row.line, QStringLiteral("la fila no tiene pregunta.")});
        else if (question.answers.isEmpty())
            read.notTaken.push_back({row.line, QStringLiteral("la fila no tiene respuesta.")});
        else
            read.questions.push_back(std::move(question));
    }
    return read;
}

} // namespace importing
