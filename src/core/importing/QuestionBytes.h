// The bytes of one question file as the program and the checker read them.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace importing {

struct QuestionLines
{
    QString note;
    QString banner;
    QString question;
    QString key;
};

// Several right answers on one line, each bar inside an answer written "\|", the way the
// teacher's switch "varias respuestas" reads them. One answer is written as it is.
QString answerLine(const QStringList &answers);

// The answers that line can hold, in the order written: an answer ending in a backslash
// would swallow the bar after it, so one such goes last and any other is `left`.
QStringList writableAnswers(const QStringList &answers, QStringList *left = nullptr);

// The text in Windows-1252 as the program decodes it back, or nothing when a character
// has no byte there.
std::optional<QByteArray> encodeAnsi(QStringView text);

// Four lines ended by CR LF: in Windows-1252 where every character has a byte there, in
// UTF-8 after the byte-order mark otherwise (`utf8` says which).
QByteArray questionFileBytes(const QuestionLines &lines, bool *utf8 = nullptr);

} // namespace importing
