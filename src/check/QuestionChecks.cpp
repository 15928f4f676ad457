#include "check/QuestionChecks.h"

#include "check/TextChecks.h"
#include "check/TextShape.h"
#include "core/exam/QuestionFile.h"
#include "core/platform/SkipOnError.h"
#include "core/platform/TextReader.h"

#include <QHash>
#include <QLocale>

#include <algorithm>
#include <optional>

namespace check {
namespace {

constexpr int bannerLine = 2;
constexpr int questionLine = 3;
constexpr int keyLine = 4;

int countLines(const QByteArray &bytes)
{
    platform::TextReader reader(bytes);
    int lines = 0;
    while (!reader.atEnd()) {
        reader.readLine();
        ++lines;
    }
    return lines;
}

QString quoted(const QString &text)
{
    constexpr qsizetype longest = 60;
    if (text.size() <= longest)
        return QStringLiteral("«%1»").arg(text);
    return QStringLiteral("«%1…»").arg(text.left(longest));
}

// Control characters show as nothing or as boxes, and a student cannot type them.
void checkControls(const QString &file, int line, const QString &text, Findings &findings)
{
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (c == 0)
            continue; // reported once for the whole file
        if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) {
            findings.push_back({file, line, QStringLiteral("control-character"),
                                QStringLiteral("contiene %1, que no se ve en pantalla ni se puede escribir: "
                                               "quítelo.")
                                    .arg(describeCharacter(ch))});
            return;
        }
    }
}

} // namespace

Findings checkQuestionFile(const QString &file, const QByteArray &bytes, const TextFit *fit, QuestionRead *read)
{
    const TextShape shape = shapeOf(bytes, TextRole::Question);
    Findings findings = checkTextShape(file, bytes, shape);
    if (shape.encoding == Encoding::Utf16Bom)
        return findings;

    // Read with the program's own reader, from a holder that nothing earlier has filled.
    std::optional<platform::TextReader> reader(std::in_place, shape.intended);
    QString holder;
    const exam::QuestionLines lines = exam::readQuestionFile(reader, holder);
    const int count = countLines(shape.intended);
    if (read)
        *read = {file, count, lines.banner, lines.question, lines.key};

    const auto add = [&](int line, const QString &kind, const QString &message) {
        findings.push_back({file, line, kind, message});
    };

    if (count == 0) {
        add(0, QStringLiteral("too-few-lines"),
            QStringLiteral("está vacío: hacen falta cuatro líneas (una nota, el rótulo, la pregunta y la respuesta). "
                           "La fila saldría con el texto de la pregunta anterior."));
        return findings;
    }
    if (count < 4) {
        add(0, QStringLiteral("too-few-lines"),
            QStringLiteral("tiene %1 línea(s) y hacen falta cuatro (una nota, el rótulo, la pregunta y la "
                           "respuesta): el programa repetiría la última línea leída y esperaría como respuesta %2.")
                .arg(count)
                .arg(quoted(lines.key)));
    }

    if (count >= questionLine && lines.question.isEmpty())
        add(questionLine, QStringLiteral("empty-question"),
            QStringLiteral("la pregunta está vacía: escríbala en la tercera línea."));
    if (count >= keyLine && lines.key.isEmpty())
        add(keyLine, QStringLiteral("empty-key"),
            QStringLiteral("la respuesta esperada está vacía: escríbala en la cuarta línea."));
    if (count >= keyLine && !lines.key.isEmpty() && lines.key != lines.key.trimmed()) {
        const bool before = lines.key.front().isSpace();
        const bool after = lines.key.back().isSpace();
        const QString where = before && after ? QStringLiteral("empieza y termina")
            : before                          ? QStringLiteral("empieza")
                                              : QStringLiteral("termina");
        add(keyLine, QStringLiteral("key-blanks"),
            QStringLiteral("la respuesta %1 %2 con un espacio, y el alumno tendría que escribirlo también: "
                           "quítelo.")
                .arg(quoted(lines.key), where));
    }

    if (count >= bannerLine)
        checkControls(file, bannerLine, lines.banner, findings);
    if (count >= questionLine)
        checkControls(file, questionLine, lines.question, findings);
    if (count >= keyLine)
        checkControls(file, keyLine, lines.key, findings);

    if (fit && count >= bannerLine) {
        const Fit banner = fit->banner(lines.banner);
        if (!banner.fits)
            add(bannerLine, QStringLiteral("banner-too-wide"),
                QStringLiteral("el rótulo %1 no cabe en el pie de la hoja (mide %2 píxeles y caben %3 en una "
                               "línea): acórtelo.")
                    .arg(quoted(lines.banner))
                    .arg(banner.needed)
                    .arg(banner.room));
    }
    if (fit && count >= questionLine) {
        const Fit question = fit->question(lines.question);
        if (!question.fits)
            add(questionLine, QStringLiteral("question-too-long"),
                QStringLiteral("la pregunta ocupa %1 líneas en su cuadro y solo se ven %2: el alumno tendría que "
                               "desplazarla para leerla entera. Acórtela.")
                    .arg(question.needed)
                    .arg(question.room));
    }
    std::stable_sort(findings.begin(), findings.end(),
                     [](const Finding &a, const Finding &b) { return a.line < b.line; });
    return findings;
}

Findings checkRepeats(const std::vector<QuestionRead> &group)
{
    Findings findings;
    // Answers are compared as the exam sheet compares them: regardless of letter case.
    const QLocale regional;
    QHash<QString, QString> questions;
    QHash<QString, QString> keys;
    for (const QuestionRead &read : group) {
        if (read.lines >= questionLine && !read.question.isEmpty()) {
            const auto first = questions.constFind(read.question);
            if (first != questions.constEnd())
                findings.push_back({read.file, questionLine, QStringLiteral("repeated-question"),
                                    QStringLiteral("la misma pregunta que %1: un examen podría traerla dos veces. "
                                                   "Borre uno de los dos archivos o cambie la pregunta.")
                                        .arg(*first)});
            else
                questions.insert(read.question, read.file);
        }
        if (read.lines >= keyLine && !read.key.isEmpty()) {
            const QString folded = regional.toUpper(read.key);
            const auto first = keys.constFind(folded);
            if (first != keys.constEnd())
                findings.push_back({read.file, keyLine, QStringLiteral("repeated-key"),
                                    QStringLiteral("la misma respuesta que %1: compruebe que no sea la misma "
                                                   "pregunta escrita de otra forma.")
                                        .arg(*first)});
            else
                keys.insert(folded, read.file);
        }
    }
    return findings;
}

} // namespace check
