/*
 * Turns a fragment of HTML into plain text in one pass from left to right. A complete tag is
 * dropped; a tag that breaks a line, as breaksLine decides, is replaced by one space. A reference
 * between "&" and a nearby ";" becomes its character when `referenced` knows it. Everything else,
 * including an unclosed "<" and an unknown reference, is copied as it stands.
 */
#include "core/importing/HtmlText.h"

#include <QHash>
#include <QStringList>

#include <optional>

namespace importing {
namespace {

const QHash<QString, char32_t> &namedReferences()
{
    // The table is built once, on the first call. Lookups are case-sensitive, so "Aacute" and
    // "aacute" give different letters.
    static const QHash<QString, char32_t> names{
        {QStringLiteral("amp"), U'&'},    {QStringLiteral("lt"), U'<'},     {QStringLiteral("gt"), U'>'},
        {QStringLiteral("quot"), U'"'},   {QStringLiteral("apos"), U'\''},  {QStringLiteral("nbsp"), U' '},
        {QStringLiteral("aacute"), U'á'}, {QStringLiteral("eacute"), U'é'}, {QStringLiteral("iacute"), U'í'},
        {QStringLiteral("oacute"), U'ó'}, {QStringLiteral("uacute"), U'ú'}, {QStringLiteral("Aacute"), U'Á'},
        {QStringLiteral("Eacute"), U'É'}, {QStringLiteral("Iacute"), U'Í'}, {QStringLiteral("Oacute"), U'Ó'},
        {QStringLiteral("Uacute"), U'Ú'}, {QStringLiteral("ntilde"), U'ñ'}, {QStringLiteral("Ntilde"), U'Ñ'},
        {QStringLiteral("uuml"), U'ü'},   {QStringLiteral("Uuml"), U'Ü'},   {QStringLiteral("iexcl"), U'¡'},
        {QStringLiteral("iquest"), U'¿'}, {QStringLiteral("ordf"), U'ª'},   {QStringLiteral("ordm"), U'º'},
        {QStringLiteral("laquo"), U'«'},  {QStringLiteral("raquo"), U'»'},  {QStringLiteral("euro"), U'€'},
        {QStringLiteral("ccedil"), U'ç'}, {QStringLiteral("Ccedil"), U'Ç'}, {QStringLiteral("agrave"), U'à'},
        {QStringLiteral("egrave"), U'è'}, {QStringLiteral("ograve"), U'ò'}, {QStringLiteral("deg"), U'°'},
        {QStringLiteral("middot"), U'·'}, {QStringLiteral("hellip"), U'…'}, {QStringLiteral("ndash"), U'–'},
        {QStringLiteral("mdash"), U'—'},  {QStringLiteral("lsquo"), U'‘'},  {QStringLiteral("rsquo"), U'’'},
        {QStringLiteral("ldquo"), U'“'},  {QStringLiteral("rdquo"), U'”'},  {QStringLiteral("times"), U'×'},
    };
    return names;
}

bool breaksLine(QStringView tag)
{
    // The tag's name: a leading slash is skipped so that closing tags count, and reading stops at
    // the first character that is neither letter nor digit. "BR/" gives "br", "/P" gives "p", and
    // "p class=x" gives "p". A comment "!--" gives an empty name, which is in no list.
    QString name;
    for (const QChar ch : tag) {
        if (ch == u'/' && name.isEmpty())
            continue;
        if (!ch.isLetterOrNumber())
            break;
        name.append(ch.toLower());
    }
    static const QStringList blocks{QStringLiteral("br"), QStringLiteral("p"),  QStringLiteral("div"),
                                    QStringLiteral("li"), QStringLiteral("tr"), QStringLiteral("td"),
                                    QStringLiteral("h1"), QStringLiteral("h2"), QStringLiteral("h3")};
    return blocks.contains(name);
}

// The character a reference names, or nothing when it names none.
std::optional<char32_t> referenced(QStringView name)
{
    // Numeric references are decimal, or hexadecimal after "x" or "X". The value 0, values above
    // 0x10FFFF and surrogate values are rejected, so the text stays as written. "&#xE9;" gives
    // 0xE9.
    if (name.startsWith(u'#')) {
        bool ok = false;
        const bool hex = name.size() > 1 && (name[1] == u'x' || name[1] == u'X');
        const uint code = hex ? name.sliced(2).toUInt(&ok, 16) : name.sliced(1).toUInt(&ok, 10);
        if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return std::nullopt;
        return char32_t(code);
    }
    const auto found = namedReferences().constFind(name.toString());
    if (found == namedReferences().constEnd())
        return std::nullopt;
    return *found;
}

} // namespace

QString htmlToText(const QString &html)
{
    QString text;
    text.reserve(html.size());
    qsizetype i = 0;
    while (i < html.size()) {
        const QChar ch = html[i];
        if (ch == u'<') {
            // With no ">" later, indexOf returns -1, the test fails and the "<" is copied as text.
            const qsizetype close = html.indexOf(u'>', i + 1);
            if (close > i) {
                if (breaksLine(QStringView(html).sliced(i + 1, close - i - 1)))
                    text.append(u' ');
                i = close + 1;
                continue;
            }
        } else if (ch == u'&') {
            const qsizetype semicolon = html.indexOf(u';', i + 1);
            // The distance limit allows a name of at most nine characters. "&hellip;" at i = 0 has
            // its semicolon at 7, within the limit. The limit keeps an ampersand in plain text
            // from reaching a semicolon far away.
            if (semicolon > i && semicolon - i <= 10) {
                if (const auto code = referenced(QStringView(html).sliced(i + 1, semicolon - i - 1))) {
                    // fromUcs4 writes a character beyond the Basic Multilingual Plane as a
                    // surrogate pair.
                    text.append(QString::fromUcs4(&*code, 1));
                    i = semicolon + 1;
                    continue;
                }
            }
        }
        // An unresolved "&" is copied alone, and scanning goes on with the next character, so a
        // reference that follows is still resolved.
        text.append(ch);
        ++i;
    }
    return text;
}

} // namespace importing
