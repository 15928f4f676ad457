// "Inicio": reading the drawn question files and laying out the rows.
#include "ui/exam/Form2.h"
#include "core/exam/QuestionFile.h"

#include "ui/platform/AnimatedPicture.h"
#include "ui/platform/BoundedText.h"
#include "core/platform/Cues.h"
#include "ui/platform/ErrorPolicy.h"
#include "ui/platform/LineControl.h"
#include "core/platform/TextReader.h"
#include "ui/platform/Twips.h"
#include "core/shell/Module1.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QTimer>

#include <optional>

namespace {

// One row below the other: also the step of a keyboard move.
constexpr float rowPitchTwips = 1000;

QString memberName(const QWidget *templateMember, int r)
{
    QString name = templateMember->objectName();
    name.chop(1); // the template's "0"
    return name + QString::number(r);
}

// The settings every member shares with its template, and its place one row below
// the member above it.
void copySettings(const QWidget *from, QWidget *to, int r, float top)
{
    to->setObjectName(memberName(from, r));
    to->setFont(from->font());
    to->setPalette(from->palette());
    to->setAutoFillBackground(from->autoFillBackground());
    to->setAttribute(Qt::WA_TranslucentBackground, from->testAttribute(Qt::WA_TranslucentBackground));
    to->setAttribute(Qt::WA_TransparentForMouseEvents, from->testAttribute(Qt::WA_TransparentForMouseEvents));
    to->setFocusPolicy(from->focusPolicy());
    platform::TwipRect rect = platform::twipRect(from);
    rect.top = top;
    platform::setTwipRect(to, rect);
}

float topBelow(const QWidget *above)
{
    return platform::twipRect(above).top + rowPitchTwips;
}

QLabel *copyLabel(const QLabel *from, const QLabel *above, int r)
{
    auto *label = new QLabel(from->parentWidget());
    copySettings(from, label, r, topBelow(above));
    label->setAlignment(from->alignment());
    label->setWordWrap(from->wordWrap());
    label->setText(from->text());
    return label;
}

QPlainTextEdit *copyQuestionBox(const QPlainTextEdit *from, const QPlainTextEdit *above, int r)
{
    auto *box = new QPlainTextEdit(from->parentWidget());
    copySettings(from, box, r, topBelow(above));
    box->setLineWrapMode(from->lineWrapMode());
    box->setWordWrapMode(from->wordWrapMode());
    box->setVerticalScrollBarPolicy(from->verticalScrollBarPolicy());
    box->setHorizontalScrollBarPolicy(from->horizontalScrollBarPolicy());
    box->setTabChangesFocus(from->tabChangesFocus());
    box->setReadOnly(from->isReadOnly());
    box->setFrameShape(from->frameShape());
    box->setPlainText(from->toPlainText());
    // Laid out now, while it is the newest control on the sheet: at the sheet's showing
    // each box would be weighed against every row made after it.
    QResizeEvent sized(box->size(), QSize());
    QCoreApplication::sendEvent(box, &sized);
    box->setAttribute(Qt::WA_PendingResizeEvent, false);
    return box;
}

QLineEdit *copyAnswerBox(const QLineEdit *from, const QLineEdit *above, int r)
{
    auto *box = new QLineEdit(from->parentWidget());
    copySettings(from, box, r, topBelow(above));
    box->setAlignment(from->alignment());
    box->setMaxLength(from->maxLength());
    box->setFrame(from->hasFrame());
    box->setReadOnly(from->isReadOnly());
    box->setText(from->text());
    return box;
}

platform::LineControl *copyRule(const platform::LineControl *from, const platform::LineControl *above, int r)
{
    auto *rule = new platform::LineControl(from->parentWidget());
    rule->setObjectName(memberName(from, r));
    rule->setPalette(from->palette());
    rule->setEnds(from->x1(), above->y1() + rowPitchTwips, from->x2(), above->y2() + rowPitchTwips);
    return rule;
}

} // namespace

void Form2::makeRow(int r)
{
    Label1[std::size_t(r)] = copyLabel(Label1[0], Label1[std::size_t(r - 1)], r);
    Label1[std::size_t(r)]->setText(QString::number(r) + QStringLiteral("-"));
    Label1[std::size_t(r)]->show();
    Text2[std::size_t(r)] = copyQuestionBox(Text2[0], Text2[std::size_t(r - 1)], r);
    Text2[std::size_t(r)]->show();
    Text1[std::size_t(r)] = copyAnswerBox(Text1[0], Text1[std::size_t(r - 1)], r);
    Text1[std::size_t(r)]->show();
    wireRow(r);
    Line1[std::size_t(r)] = copyRule(Line1[0], Line1[std::size_t(r - 1)], r);
    Line1[std::size_t(r)]->show();
    rowsBuilt = r;
}

// Every step is on its own: one that fails is dropped silently and the sheet is built on.
void Form2::Command1_Click()
{
    using platform::skipOnError;

    skipOnError([this] { m_services.cues.play(platform::Cue::Adelante); });

    // Each row's question file passes through this one holder: a line that cannot be
    // read leaves the last line read in it, even one from an earlier row's file.
    QString lastLine;
    // Children shown into a hidden sheet cost nothing until the sheet is shown, once.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
    Picture2->hide();
    const int rows = std::min(m_module1.questionCount, std::int32_t(maxRows));
    for (int r = 1; r <= rows; ++r) {
        if (!skipOnError([this, r] { makeRow(r); }))
            break;
        std::optional<platform::TextReader> file;
        skipOnError([&] {
            const std::size_t position = std::size_t(questionOrder[std::size_t(r - 1)]);
            file.emplace(platform::TextReader::open(File1.entries.at(position).path));
        });
        const exam::QuestionLines lines = exam::readQuestionFile(file, lastLine);
        bannerText[std::size_t(r)] = lines.banner;
        platform::setQuestionText(Text2[std::size_t(r)], lines.question);
        answerKey[std::size_t(r)] = lines.key;
    }
    skipOnError([this] {
        const platform::TwipRect last = platform::twipRect(Text2[std::size_t(rowsBuilt)]);
        platform::setTwipHeight(Picture2, last.top + last.height + rowPitchTwips);
    });
    Picture2->show();
    // Each control just shown asks to be painted on its own, and each such request is
    // weighed against all its siblings: thousands of them cost seconds. The requests
    // pending now are the sheet's alone, and one update of the sheet paints the same.
    QCoreApplication::removePostedEvents(nullptr, QEvent::UpdateLater);
    Picture2->update();

    skipOnError([this] {
        Command1->hide();
        // The toolkit would hand the button's focus to the first answer box, where typing
        // would fill a row that was never entered. Rows are entered by the student.
        setFocus(Qt::OtherFocusReason);
    });
    skipOnError([this] {
        Timer1->start();
        Timer2->start();
    });
    skipOnError([this] { Gif89a1->setPictureFile(m_services.files.resolve(u"\\gifs\\6.gif")); });
    skipOnError([this] { Gif89a1->showPicture(); });
}
