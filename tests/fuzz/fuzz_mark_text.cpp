// Fuzzes the text a question box lays out, for questions and revealed answers of any length.
#include "FuzzSupport.h"

#include "ui/platform/BoundedText.h"

#include <algorithm>

namespace {

bool hasLoneSurrogate(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate()) {
            if (i + 1 >= text.size() || !text[i + 1].isLowSurrogate())
                return true;
            ++i;
        } else if (text[i].isLowSurrogate()) {
            return true;
        }
    }
    return false;
}

} // namespace

// Input: the question, a zero byte, the answer the student left, both in UTF-8.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = fuzzing::bytesOf(data, size).toByteArray();
    const qsizetype zero = bytes.indexOf('\0');
    const QString question = QString::fromUtf8(bytes.first(zero < 0 ? bytes.size() : zero));
    const QString answer = zero < 0 ? QString() : QString::fromUtf8(bytes.sliced(zero + 1));
    const QString revealed = question + QStringLiteral(" ... (¡¡¡") + answer + QStringLiteral("!!!)");

    for (const QString &text : {question, revealed}) {
        const QString shown = platform::questionBoxLayoutText(text);
        FUZZ_CHECK(shown.size() <= platform::questionBoxLayoutLimit);
        if (text.size() <= platform::questionBoxLayoutLimit) {
            FUZZ_CHECK(shown == text);
            continue;
        }
        // The start and the end of the text, joined by one ellipsis, and no character halved.
        // The cut lies one character early when it would halve a character.
        const qsizetype cut = platform::questionBoxLayoutLimit - platform::questionBoxTail - 1;
        const bool early = shown[cut] != QChar(0x2026) || !text.startsWith(shown.first(cut));
        const qsizetype ellipsis = early ? cut - 1 : cut;
        FUZZ_CHECK(shown[ellipsis] == QChar(0x2026));
        FUZZ_CHECK(text.startsWith(shown.first(ellipsis)));
        FUZZ_CHECK(text.endsWith(shown.sliced(ellipsis + 1)));
        FUZZ_CHECK(shown.size() - ellipsis - 1 >= platform::questionBoxTail - 1);
        FUZZ_CHECK(hasLoneSurrogate(shown) == false || hasLoneSurrogate(text));
        if (text == revealed)
            FUZZ_CHECK(shown.endsWith(QStringLiteral("!!!)")));
    }

    // A long run is found wherever it stands, and only then.
    qsizetype run = 0;
    qsizetype longest = 0;
    for (QChar c : revealed) {
        run = c.isSpace() ? 0 : run + 1;
        longest = std::max(longest, run);
    }
    FUZZ_CHECK(platform::hasLongRun(revealed) == (longest > platform::longestWordWrapped));
    return 0;
}
