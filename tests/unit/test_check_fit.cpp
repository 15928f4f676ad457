// The checker's measure of banners and questions agrees with the exam sheet's own boxes.
#include "Probe.h"
#include "RunningExam.h"
#include "check/TextFit.h"

#include <QScrollBar>

class TestCheckFit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row is a question prefix that grows by 7 characters from 40, so line breaks fall at
    // many points. The last two rows are an unbreakable 90-character word and empty text.
    void questionFitsWhereTheBoxNeedsNoScrolling_data()
    {
        QTest::addColumn<QString>("text");
        const QString words = QStringLiteral("¿Qué río nace en los montes de la sierra y cruza varias provincias "
                                             "antes de llegar al mar por un delta muy ancho junto a la costa?");
        // Around the edge of two lines, a word at a time, and one word too long for any line.
        for (qsizetype length = 40; length <= words.size(); length += 7)
            QTest::addRow("%d characters", int(length)) << words.left(length);
        QTest::addRow("one long word") << QString(90, QLatin1Char('m'));
        QTest::addRow("empty") << QString();
    }

    void questionFitsWhereTheBoxNeedsNoScrolling()
    {
        QFETCH(QString, text);
        testing::RunningExam exam(1);
        QPlainTextEdit *box = testing::questionBox(exam.form, 1);
        box->setPlainText(text);
        // Lets the box lay out the new text before the scroll bar range is read. Without it the
        // maximum could still reflect the old text.
        QCoreApplication::processEvents();
        // The box counts as scrolling only when the vertical scroll bar has any range at all.
        const bool scrolls = box->verticalScrollBar()->maximum() > 0;
        const check::Fit fit = check::FontTextFit().question(text);
        QCOMPARE(fit.fits, !scrolls);
        // The needed count is clamped to at least one line, so empty text still counts as one
        // line.
        QCOMPARE(fit.needed, std::max(1, box->document()->lineCount()));
    }

    void bannerFitsWhereTheLabelShowsItWhole_data()
    {
        QTest::addColumn<QString>("text");
        const QString words = QStringLiteral("Europa occidental y los ríos del norte de la península");
        for (qsizetype length = 10; length <= words.size(); length += 3)
            QTest::addRow("%d characters", int(length)) << words.left(length);
        QTest::addRow("one long word") << QStringLiteral("Otorrinolaringología");
    }

    void bannerFitsWhereTheLabelShowsItWhole()
    {
        QFETCH(QString, text);
        testing::RunningExam exam(1);
        QLabel *banner = testing::control<QLabel>(exam.form, "bannerLabel");
        // The label's own font, alignment and word wrap are used inside its contents rectangle, so
        // the measure matches what the label draws.
        const QRect drawn = banner->fontMetrics().boundingRect(banner->contentsRect(),
                                                               int(banner->alignment()) | Qt::TextWordWrap, text);
        // Both sides must fit. A single long word cannot be wrapped, so it fails on width even
        // when the height fits.
        const bool whole
            = drawn.height() <= banner->contentsRect().height() && drawn.width() <= banner->contentsRect().width();
        QCOMPARE(check::FontTextFit().banner(text).fits, whole);
    }
};

QTEST_MAIN(TestCheckFit)
#include "test_check_fit.moc"
