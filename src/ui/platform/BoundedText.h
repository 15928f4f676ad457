// Texts of any length in the sheet's boxes and labels: kept whole, laid out only in part.
#pragma once

#include <QString>

class QLabel;
class QPlainTextEdit;

namespace platform {

// Wrapping one long run without blanks costs far more than its length: a file saved with
// Unix line ends, or left full of zero bytes, is one such run of megabytes. A box shows
// a few lines of its text; it lays out the start and the end of a longer text, joined
// by an ellipsis, and breaks long runs anywhere.
constexpr qsizetype questionBoxLayoutLimit = 4000;
constexpr qsizetype questionBoxTail = 1000;
// A run longer than this without a blank makes the whole box wrap anywhere.
constexpr qsizetype longestWordWrapped = 200;
// The banner label shows its first line or two; nothing beyond this much can reach it.
constexpr qsizetype bannerLayoutLimit = 1000;

// The part of a text a question box lays out: the text itself when it is short enough.
QString questionBoxLayoutText(const QString &text);
bool hasLongRun(QStringView text);

// The question box's text, kept whole whatever part of it is laid out.
void setQuestionText(QPlainTextEdit *box, const QString &text);
QString questionText(const QPlainTextEdit *box);

void setBannerText(QLabel *label, const QString &text);

} // namespace platform
