#include "core/importing/QuestionBytes.h"

#include "core/exam/QuestionEncoding.h"
#include "core/platform/Encodings.h"

#include <optional>

namespace importing {

QString answerLine(const QStringList &answers)
{
    if (answers.size() == 1)
        return answers.front();
    QStringList escaped;
    for (QString answer : answers)
        escaped.append(answer.replace(u'|', QLatin1String("\\|")));
    return escaped.join(u'|');
}

QStringList writableAnswers(const QStringList &answers, QStringList *left)
{
    if (answers.size() < 2)
        return answers;
    QStringList writable;
    std::optional<QString> last;
    for (const QString &answer : answers) {
        if (!answer.endsWith(u'\\'))
            writable.append(answer);
        else if (!last)
            last = answer;
        else if (left)
            left->append(answer);
    }
    if (last)
        writable.append(*last);
    return writable;
}

QByteArray questionFileBytes(const QuestionLines &lines, bool *utf8)
{
    const QString text = lines.note + QLatin1String("\r\n") + lines.banner + QLatin1String("\r\n") + lines.question
        + QLatin1String("\r\n") + lines.key + QLatin1String("\r\n");
    QByteArray bytes = exam::questionFileBytes(text);
    if (utf8)
        *utf8 = bytes.startsWith(platform::utf8Mark);
    return bytes;
}

} // namespace importing
