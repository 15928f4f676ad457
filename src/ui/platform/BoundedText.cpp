#include "ui/platform/BoundedText.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QVariant>

namespace platform {
namespace {

// Where the whole text waits while the box lays out only part of it.
constexpr const char *wholeTextProperty = "tavelinWholeText";

// A cut never parts the two halves of a character outside the basic plane.
qsizetype headEnd(const QString &text, qsizetype at)
{
    return at > 0 && text[at - 1].isHighSurrogate() ? at - 1 : at;
}

qsizetype tailStart(const QString &text, qsizetype at)
{
    return at < text.size() && text[at].isLowSurrogate() ? at + 1 : at;
}

} // namespace

QString questionBoxLayoutText(const QString &text)
{
    if (text.size() <= questionBoxLayoutLimit)
        return text;
    const qsizetype head = headEnd(text, questionBoxLayoutLimit - questionBoxTail - 1);
    const qsizetype tail = tailStart(text, text.size() - questionBoxTail);
    return text.first(head) + QChar(0x2026) + text.sliced(tail);
}

bool hasLongRun(QStringView text)
{
    qsizetype run = 0;
    for (QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        if (run > longestWordWrapped)
            return true;
    }
    return false;
}

void setQuestionText(QPlainTextEdit *box, const QString &text)
{
    const QString shown = questionBoxLayoutText(text);
    box->setWordWrapMode(hasLongRun(shown) ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
    box->setPlainText(shown);
    box->document()->setModified(false);
    box->setProperty(wholeTextProperty, shown.size() == text.size() ? QVariant() : QVariant(text));
}

QString questionText(const QPlainTextEdit *box)
{
    // Once edited, the box's own text is the present text.
    const QVariant whole = box->property(wholeTextProperty);
    if (whole.isValid() && !box->document()->isModified())
        return whole.toString();
    return box->toPlainText();
}

void setBannerText(QLabel *label, const QString &text)
{
    label->setText(text.size() <= bannerLayoutLimit ? text : text.first(headEnd(text, bannerLayoutLimit)));
}

} // namespace platform
