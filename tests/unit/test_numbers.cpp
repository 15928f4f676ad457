// The number rules: leading numbers, whole conversion, rounding and ranges, mark text.
#include "core/platform/Numbers.h"
#include "core/platform/RuntimeError.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <clocale>
#include <cmath>
#include <cstring>

#include <sys/mman.h>
#include <unistd.h>

using platform::RuntimeError;

namespace {

// A Spanish numeric locale for the C library: installed, or made on the spot in `folder`.
bool setCommaLocale(const QString &folder)
{
    // isComma reads the C library's current decimal point, so success means number reading really
    // uses a comma, not merely that setlocale accepted the locale name.
    const auto isComma = [] { return std::strcmp(std::localeconv()->decimal_point, ",") == 0; };
    // An installed locale is tried first; setlocale returns null when the name is unknown.
    if (std::setlocale(LC_NUMERIC, "es_ES.UTF-8") && isComma())
        return true;
    // Otherwise one is compiled with localedef into the given folder; its exit status is ignored
    // because the second setlocale below alone decides success.
    QProcess::execute(QStringLiteral("localedef"),
                      {QStringLiteral("-i"), QStringLiteral("es_ES"), QStringLiteral("-f"), QStringLiteral("UTF-8"),
                       folder + QStringLiteral("/es_ES.UTF-8")});
    // LOCPATH makes the C library look for locales in that folder; the test unsets it again once
    // it has read its numbers.
    qputenv("LOCPATH", QFile::encodeName(folder));
    // A false result makes the caller skip the test rather than fail it.
    return std::setlocale(LC_NUMERIC, "es_ES.UTF-8") && isComma();
}

// A text whose first page is readable and whose rest, as long as the text says it is,
// lies on memory that may not be touched: reading on past what decides the result
// crashes the test. The page holds the start given, then letters no number goes on with.
class GuardedText
{
public:
    // m_page is the system page size, the unit in which mmap and mprotect work.
    GuardedText(QStringView start, qsizetype claimedLength) : m_page(std::size_t(::sysconf(_SC_PAGESIZE)))
    {
        // Enough pages for the claimed length in UTF-16 units, plus two: with 4096-byte pages and
        // 64 Mi characters, 128 MiB / 4096 = 32768, plus 2 gives 32770 pages, of which only the
        // first is made readable below.
        m_size = ((std::size_t(claimedLength) * sizeof(char16_t)) / m_page + 2) * m_page;
        // The whole anonymous region starts inaccessible, so every page past the first stays
        // unreadable.
        void *region = ::mmap(nullptr, m_size, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        // Only the first page becomes readable and writable; touching any byte beyond it faults.
        if (region == MAP_FAILED || ::mprotect(region, m_page, PROT_READ | PROT_WRITE) != 0)
            qFatal("cannot map a guarded text");
        m_text = static_cast<char16_t *>(region);
        // The readable page is filled with 'z', which is no digit, sign, period, exponent letter
        // or hex digit, so a reader that goes past the given start meets it first.
        std::fill(m_text, m_text + m_page / sizeof(char16_t), u'z');
        // The start must fit inside the first page, which the short test texts do.
        std::copy(start.utf16(), start.utf16() + start.size(), m_text);
        // The claimed length reaches far into the unreadable pages, so the view reports 64 Mi
        // characters though only the first page may be read.
        m_length = claimedLength;
    }
    // munmap releases the whole region, both the readable page and the guarded ones.
    ~GuardedText() { ::munmap(m_text, m_size); }

    // The view points at the mapped memory without copying it, and is valid only while this object
    // lives.
    QStringView view() const { return QStringView(m_text, m_length); }

private:
    std::size_t m_page;
    // Total mapped bytes, kept for munmap.
    std::size_t m_size = 0;
    char16_t *m_text = nullptr;
    // The length the view claims, not the readable one.
    qsizetype m_length = 0;
};

} // namespace

// Each _data slot fills a table whose rows QTest runs through the slot of the same name, which
// reads them with QFETCH.
class TestNumbers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void leadingNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::addRow("plain") << QStringLiteral("30") << 30.0;
        QTest::addRow("words after") << QStringLiteral("25 preguntas") << 25.0;
        QTest::addRow("blanks inside") << QStringLiteral(" 1 2\t3") << 123.0;
        // Line feeds are skipped like blanks, so three lines read as one number, 102030; a
        // carriage return instead ends the number, as the "4\r5" row shows.
        QTest::addRow("line feeds run lines together") << QStringLiteral("10\n20\n30") << 102030.0;
        QTest::addRow("comma stops") << QStringLiteral("7,5") << 7.0;
        QTest::addRow("period decimal") << QStringLiteral("7.5") << 7.5;
        QTest::addRow("sign") << QStringLiteral("-12abc") << -12.0;
        QTest::addRow("exponent") << QStringLiteral("1.5e3x") << 1500.0;
        // An exponent letter with no digits after it is dropped rather than failing: "2e" still
        // gives 2.
        QTest::addRow("bare exponent letter") << QStringLiteral("2e") << 2.0;
        QTest::addRow("letters first") << QStringLiteral("abc12") << 0.0;
        QTest::addRow("empty") << QString() << 0.0;
        QTest::addRow("lone sign") << QStringLiteral("-") << 0.0;
        // &H1F is hex: 1 * 16 + 15 = 31.
        QTest::addRow("hex") << QStringLiteral("&H1F") << 31.0;
        QTest::addRow("hex lower case") << QStringLiteral("&hff zz") << 255.0;
        // &O17 is octal: 1 * 8 + 7 = 15.
        QTest::addRow("octal") << QStringLiteral("&O17") << 15.0;
        QTest::addRow("carriage return stops") << QStringLiteral("4\r5") << 4.0;
    }
    void leadingNumber()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(platform::leadingNumber(text), value);
    }

    // A Qt program takes on the desktop's locale, the C library's number reading included;
    // on a Spanish desktop the C library's decimal separator is a comma.
    void leadingNumberIgnoresTheDesktopLocale()
    {
        // setlocale with null only queries, giving the current numeric locale's name to restore
        // afterwards.
        const QByteArray previous = std::setlocale(LC_NUMERIC, nullptr);
        QTemporaryDir generated;
        if (!setCommaLocale(generated.path()))
            QSKIP("no locale with a decimal comma can be set on this machine");
        // Both readings are taken while the comma locale is active, but compared only after it is
        // undone, since a failing QCOMPARE returns at once and would leave the process in the
        // Spanish locale.
        const double period = platform::leadingNumber(u"7.5");
        // Even with the C library's decimal point set to a comma, the comma still ends the number,
        // giving 1.
        const double comma = platform::leadingNumber(u"1,5");
        qunsetenv("LOCPATH");
        std::setlocale(LC_NUMERIC, previous.constData());
        QCOMPARE(period, 7.5);
        QCOMPARE(comma, 1.0);
    }

    // A first line of megabytes is read only as far as a number can go on.
    void readingStopsWhereNoNumberCanGoOn_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<double>("leading");
        QTest::addRow("words after a number") << "30 minutos" << 30.0;
        QTest::addRow("letters") << "xyz" << 0.0;
        QTest::addRow("comma") << " 7,5" << 7.0;
        // 'z' is no hex digit, so the hex number ends after &H1F, at 31.
        QTest::addRow("hex then a letter") << "&H1Fz" << 31.0;
        // 2e5 is 200000; 'q' ends the exponent.
        QTest::addRow("exponent then a letter") << "2e5q" << 200000.0;
    }
    void readingStopsWhereNoNumberCanGoOn()
    {
        QFETCH(QString, start);
        QFETCH(double, leading);
        // 64 Mi characters are claimed but only the first page may be read: a scan towards the
        // claimed end crashes the test instead of failing a comparison.
        const GuardedText text(start, 64 * 1024 * 1024);
        QCOMPARE(platform::leadingNumber(text.view()), leading);
        try {
            // wholeNumber meets the 'z' filler too, so it must throw TypeMismatch without reading
            // the whole claimed length.
            platform::wholeNumber(text.view(), QLocale(QLocale::Spanish, QLocale::Spain));
            QFAIL("a text with words in it was a whole number");
        } catch (const RuntimeError &e) {
            QCOMPARE(e.number(), RuntimeError::TypeMismatch);
            // The box shows the start of the text, as for any other line.
            QVERIFY(e.detail().startsWith(start));
        }
    }

    void wholeNumber_data()
    {
        // clang-format off
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("error");
        QTest::addRow("plain") << "es_ES" << "30" << 30.0 << 0;
        QTest::addRow("blanks around") << "es_ES" << "  45 " << 45.0 << 0;
        // The locale decides the decimal separator: a comma for es_ES, a period for en_US.
        QTest::addRow("spanish decimal comma") << "es_ES" << "7,5" << 7.5 << 0;
        QTest::addRow("english decimal point") << "en_US" << "7.5" << 7.5 << 0;
        QTest::addRow("words after") << "es_ES" << "30 minutos" << 0.0 << int(RuntimeError::TypeMismatch);
        QTest::addRow("empty") << "es_ES" << "" << 0.0 << int(RuntimeError::TypeMismatch);
        QTest::addRow("only blanks") << "es_ES" << "   " << 0.0 << int(RuntimeError::TypeMismatch);
        // Unlike leadingNumber, which joins "10\n20" into one number, whole conversion rejects a
        // line feed.
        QTest::addRow("several lines") << "es_ES" << "10\n20" << 0.0 << int(RuntimeError::TypeMismatch);
        QTest::addRow("hex") << "es_ES" << "&H10" << 16.0 << 0;
        // The words for not-a-number and infinity are rejected as type mismatches, while a too
        // large value gives Overflow.
        QTest::addRow("not a number is no number") << "es_ES" << "nan" << 0.0 << int(RuntimeError::TypeMismatch);
        QTest::addRow("the word infinity") << "en_US" << "-inf" << 0.0 << int(RuntimeError::TypeMismatch);
        QTest::addRow("too large") << "en_US" << "1e400" << 0.0 << int(RuntimeError::Overflow);
        // An exponent written with the Latin E is read even in a locale with other digits, and
        // 1E400 lies beyond the double range.
        QTest::addRow("latin exponent in any locale") << "ar_EG" << "1E400" << 0.0 << int(RuntimeError::Overflow);
        QTest::addRow("hex with blanks around") << "es_ES" << " &H10 " << 16.0 << 0;
        QTest::addRow("hex then words") << "es_ES" << "&H10 x" << 0.0 << int(RuntimeError::TypeMismatch);
        QTest::addRow("bare hex prefix") << "es_ES" << "&H" << 0.0 << int(RuntimeError::TypeMismatch);
        // en_US groups thousands with a comma, which is accepted and dropped.
        QTest::addRow("grouped thousands") << "en_US" << "12,345" << 12345.0 << 0;
        QTest::addRow("exponent") << "en_US" << "1.5E2" << 150.0 << 0;
        QTest::addRow("blank between groups where a blank groups the thousands") << "fr_FR" << "  5 755 " << 5755.0 << 0;
        // In es_ES a blank between digits is no group separator, so the text is rejected.
        QTest::addRow("blank inside") << "es_ES" << "1 2" << 0.0 << int(RuntimeError::TypeMismatch);
        // clang-format on
    }
    void wholeNumber()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(double, value);
        QFETCH(int, error);
        try {
            const double got = platform::wholeNumber(text, QLocale(locale));
            // Reaching this line on a row that expects an error fails it.
            QCOMPARE(error, 0);
            QCOMPARE(got, value);
        } catch (const RuntimeError &e) {
            // A wrong error kind fails here, and so does any throw on a row expecting success,
            // whose error is 0.
            QCOMPARE(int(e.number()), error);
        }
    }

    void rounding_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("int16");
        QTest::addColumn<bool>("overflow16");
        // Ties round to the even integer: 6.5 gives 6, 7.5 gives 8, -2.5 gives -2.
        QTest::addRow("half down to even") << 6.5 << 6 << false;
        QTest::addRow("half up to even") << 7.5 << 8 << false;
        QTest::addRow("negative half") << -2.5 << -2 << false;
        QTest::addRow("above half") << 2.51 << 3 << false;
        QTest::addRow("top of range") << 32767.0 << 32767 << false;
        // 32767.5 rounds to the even 32768, one past the 16-bit maximum of 32767, so it overflows
        // though the value is below 32768.
        QTest::addRow("rounds past the top") << 32767.5 << 0 << true;
        QTest::addRow("bottom of range") << -32768.0 << -32768 << false;
        QTest::addRow("below the bottom") << -32769.0 << 0 << true;
        // HUGE_VAL from <cmath> is beyond any 16-bit value and must overflow too.
        QTest::addRow("infinite") << HUGE_VAL << 0 << true;
    }
    void rounding()
    {
        QFETCH(double, value);
        QFETCH(int, int16);
        QFETCH(bool, overflow16);
        try {
            // The int16 column is ignored on rows that expect overflow.
            QCOMPARE(int(platform::toInt16(value)), int16);
            QVERIFY(!overflow16);
        } catch (const RuntimeError &e) {
            // Any RuntimeError on a row that expects no overflow fails here.
            QVERIFY(overflow16);
            QCOMPARE(e.number(), RuntimeError::Overflow);
        }
    }

    void int32Range()
    {
        // 2147483647 is the largest 32-bit value and is kept.
        QCOMPARE(platform::toInt32(2147483647.0), 2147483647);
        // 40000.5 ties to the even 40000, and 40000 lies beyond 16 bits but within 32.
        QCOMPARE(platform::toInt32(40000.5), 40000);
        QVERIFY_THROWS_EXCEPTION(RuntimeError, platform::toInt32(2147483648.0));
    }

    void fractionText_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::addRow("spanish half") << "es_ES" << 2.5 << "2,5";
        QTest::addRow("english half") << "en_US" << 2.5 << "2.5";
        QTest::addRow("whole") << "es_ES" << 5.0 << "5";
        QTest::addRow("ten") << "es_ES" << 10.0 << "10";
        // At most 15 significant digits are written: 10/3 gives fourteen 3s after the comma, and
        // 20/3 rounds its fifteenth digit up to 7.
        QTest::addRow("third") << "es_ES" << 10.0 / 3 << "3,33333333333333";
        QTest::addRow("two thirds") << "es_ES" << 20.0 / 3 << "6,66666666666667";
        // No group separator is written, even in a locale that groups thousands.
        QTest::addRow("no grouping") << "es_ES" << 12345.5 << "12345,5";
        QTest::addRow("zero") << "es_ES" << 0.0 << "0";
    }
    void fractionText()
    {
        QFETCH(QString, locale);
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(platform::fractionText(value, QLocale(locale)), text);
    }
};

// Runs without widgets, so QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestNumbers)
#include "test_numbers.moc"
