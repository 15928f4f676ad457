#include "check/TextFit.h"

#include "core/exam/SheetMetrics.h"
#include "core/platform/TwipUnits.h"

#include <QFont>
#include <QFontMetrics>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <climits>
#include <cmath>

namespace check {
namespace {

// What the question box keeps for itself on the desktop's default style: its frame, the
// scroll bar it always shows and the margin of its document, in pixels.
constexpr int questionFrame = 1;
constexpr int questionScrollBar = 14;
constexpr int questionMargin = 4;
// What the answer box keeps for itself: its frame and the margin of its line, in pixels.
constexpr int answerFrame = 1;
constexpr int answerMargin = 2;

int pixels(float twips)
{
    return int(std::lround(twips / platform::twipsPerPixel));
}

QFont sheetFont(double points, bool bold)
{
    QFont font(QString::fromLatin1(exam::fontFamily));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace

Fit FontTextFit::banner(const QString &text) const
{
    const QFontMetrics metrics(sheetFont(exam::bannerPoints, exam::bannerBold));
    const int width = pixels(exam::bannerLabel.width);
    const int height = pixels(exam::bannerLabel.height);
    // Drawn as the label draws it: wrapped at words, centred, cut off at its edges.
    const QRect drawn = metrics.boundingRect(QRect(0, 0, width, INT_MAX / 4),
                                             Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, text);
    Fit fit;
    fit.needed = metrics.horizontalAdvance(text);
    fit.room = width;
    fit.fits = drawn.width() <= width && drawn.height() <= height;
    return fit;
}

Fit FontTextFit::question(const QString &text) const
{
    const QFont font = sheetFont(exam::questionPoints, exam::questionBold);
    const int inside = pixels(exam::questionBox.width) - 2 * questionFrame - questionScrollBar - 2 * questionMargin;
    const int high = pixels(exam::questionBox.height) - 2 * questionFrame - 2 * questionMargin;

    // Laid out as the box lays out its one paragraph: at words, or anywhere in a word
    // too long for a line.
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    int lines = 0;
    qreal lineHeight = QFontMetricsF(font).height();
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(inside);
        lineHeight = line.height();
        ++lines;
    }
    layout.endLayout();

    Fit fit;
    fit.needed = std::max(lines, 1);
    fit.room = std::max(1, int(std::floor(high / lineHeight)));
    fit.fits = fit.needed <= fit.room;
    return fit;
}

Fit FontTextFit::answer(const QString &text) const
{
    const QFontMetrics metrics(sheetFont(exam::answerPoints, exam::answerBold));
    Fit fit;
    fit.needed = metrics.horizontalAdvance(text);
    fit.room = pixels(exam::answerBox.width) - 2 * answerFrame - 2 * answerMargin;
    fit.fits = fit.needed <= fit.room;
    return fit;
}

} // namespace check
