/*
 * Reads a KVTML vocabulary file into questions. KvtmlDocument streams the XML once and keeps a
 * path of open elements. Leaf elements it knows are read whole by readLeaf; other elements go on
 * the path, and startElement and endElement keep pointers to the open entry and translation. The
 * reader understands both the later layout (entry, translation, identifier, lesson or container)
 * and the first one (e, o, t, desc). chooseLanguages then picks the languages asked from and to.
 * readKvtml turns each active entry into one question, or records why the entry is not taken, with
 * the lesson name as the banner.
 */
#include "core/importing/KvtmlReader.h"

#include "core/importing/CellText.h"

#include <QHash>
#include <QStringList>
#include <QXmlStreamReader>

#include <algorithm>
#include <deque>
#include <map>
#include <optional>

namespace importing {
namespace {

struct Translation
{
    QString text;
    QString comment;
};

struct Entry
{
    // The entry's id attribute, used to find the lesson that lists the entry.
    QString id;
    // The XML line where the entry's element starts, used in questions and in the entries not
    // taken.
    int line = 0;
    bool inactive = false;
    // The lesson number of the first version of the format.
    QString lessonNumber;
    // Keyed by identifier id; in the first version of the format these are "0" and "1".
    std::map<QString, Translation> translations;
};

struct Identifier
{
    QString id;
    QString locale;
    QString name;

    bool is(const QString &wanted) const
    {
        // `wanted` matches when it equals the id, the locale or the name, ignoring case.
        return wanted.compare(id, Qt::CaseInsensitive) == 0 || wanted.compare(locale, Qt::CaseInsensitive) == 0
            || wanted.compare(name, Qt::CaseInsensitive) == 0;
    }
    // Prefers the locale, then the name, then the id.
    QString shown() const { return !locale.isEmpty() ? locale : !name.isEmpty() ? name : id; }
};

class KvtmlDocument
{
public:
    // False, with the reason, when the bytes are no vocabulary file.
    bool parse(QByteArrayView bytes, QString &why)
    {
        // The reader works on its own copy of the bytes.
        QXmlStreamReader xml(bytes.toByteArray());
        QStringList path;
        while (!xml.atEnd()) {
            const QXmlStreamReader::TokenType token = xml.readNext();
            if (token == QXmlStreamReader::StartDocument && !xml.documentEncoding().isEmpty())
                encoding = xml.documentEncoding().toString().toUpper();
            if (token == QXmlStreamReader::StartElement) {
                const QString name = xml.name().toString();
                const QString parent = path.isEmpty() ? QString() : path.back();
                // Only the first start element is tested: the root must be "kvtml".
                if (path.isEmpty() && name != QLatin1String("kvtml")) {
                    why = QStringLiteral("no es un archivo de vocabulario (.kvtml).");
                    return false;
                }
                // readLeaf reads through the element's end tag, so a leaf never goes on the path
                // and its EndElement never reaches this loop.
                if (readLeaf(xml, parent, name))
                    continue;
                path.append(name);
                startElement(xml, name);
            } else if (token == QXmlStreamReader::EndElement && !path.isEmpty()) {
                endElement(path.takeLast());
            }
        }
        if (xml.hasError()) {
            why = QStringLiteral("no se puede leer como XML (línea %1: %2).")
                      .arg(xml.lineNumber())
                      .arg(xml.errorString());
            return false;
        }
        return true;
    }

    QString title;
    // As the XML declaration names it; XML without one is UTF-8.
    QString encoding = QStringLiteral("UTF-8");
    std::vector<Identifier> identifiers;
    // A deque, so that the entry being read stays where it is while others are added.
    std::deque<Entry> entries;
    // lessonOfEntry maps an entry id to the innermost open lesson that lists it; the first lesson
    // to list an entry keeps it. lessonByNumber maps a "no" attribute to its desc text, for the
    // first version of the format.
    QHash<QString, QString> lessonOfEntry;
    QHash<QString, QString> lessonByNumber;

private:
    static bool isLesson(const QString &name)
    {
        return name == QLatin1String("lesson") || name == QLatin1String("container");
    }

    bool readLeaf(QXmlStreamReader &xml, const QString &parent, const QString &name)
    {
        // Reads up to the matching end tag, with the text of nested elements included.
        const auto text = [&] { return xml.readElementText(QXmlStreamReader::IncludeChildElements); };
        if (parent == QLatin1String("information") && name == QLatin1String("title")) {
            title = text();
        } else if (parent == QLatin1String("identifier") && !identifiers.empty()
                   && (name == QLatin1String("locale") || name == QLatin1String("name"))) {
            (name == QLatin1String("locale") ? identifiers.back().locale : identifiers.back().name) = text();
        } else if (parent == QLatin1String("entry") && name == QLatin1String("inactive") && m_entry) {
            // The entry is inactive only when the text, trimmed, is "true" in any case.
            m_entry->inactive = text().trimmed().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
        } else if (parent == QLatin1String("translation") && m_translation
                   && (name == QLatin1String("text") || name == QLatin1String("comment"))) {
            (name == QLatin1String("text") ? m_translation->text : m_translation->comment) = text();
        } else if (parent == QLatin1String("e") && m_entry
                   && (name == QLatin1String("o") || name == QLatin1String("t"))) {
            // In the first version of the format, "o" holds the first language and "t" the second;
            // the "l" attribute names the language. Attributes are read before text() moves the
            // reader past the element.
            const QString id = name == QLatin1String("o") ? QStringLiteral("0") : QStringLiteral("1");
            noteIdentifier(id, xml.attributes().value(QLatin1String("l")).toString());
            m_entry->translations[id].text = text();
        } else if (isLesson(parent) && name == QLatin1String("name")) {
            // Sets the name of the innermost open lesson. Any lesson or container parent was
            // pushed by startElement, so the list is not empty here.
            m_lessons.back() = text();
        } else if (isLesson(parent) && name == QLatin1String("entryid")) {
            placeInLesson(text().trimmed());
        } else if (isLesson(parent) && name == QLatin1String("entry")) {
            // The id attribute is read first; text() then only consumes the element.
            placeInLesson(xml.attributes().value(QLatin1String("id")).toString());
            text();
        } else if (parent == QLatin1String("lesson") && name == QLatin1String("desc")) {
            const QString number = xml.attributes().value(QLatin1String("no")).toString();
            lessonByNumber.insert(number, text());
        } else {
            return false;
        }
        return true;
    }

    void startElement(const QXmlStreamReader &xml, const QString &name)
    {
        const auto attribute = [&](const char *key) { return xml.attributes().value(QLatin1String(key)).toString(); };
        if (name == QLatin1String("identifier")) {
            identifiers.push_back({attribute("id"), {}, {}});
        } else if (name == QLatin1String("entry") || name == QLatin1String("e")) {
            // The entry is made when it opens; m_entry points at it until its end tag.
            entries.push_back({attribute("id"), int(xml.lineNumber()), false, attribute("m"), {}});
            m_entry = &entries.back();
        } else if (name == QLatin1String("translation") && m_entry) {
            // operator[] makes an empty translation under that id when none exists yet.
            m_translation = &m_entry->translations[attribute("id")];
        } else if (isLesson(name)) {
            // An empty name is pushed for each open lesson, so nested lessons form a stack that
            // endElement pops.
            m_lessons.append(QString());
        }
    }

    void endElement(const QString &name)
    {
        if (name == QLatin1String("entry") || name == QLatin1String("e"))
            m_entry = nullptr;
        else if (name == QLatin1String("translation"))
            m_translation = nullptr;
        else if (isLesson(name) && !m_lessons.isEmpty())
            m_lessons.removeLast();
    }

    void placeInLesson(const QString &entryId)
    {
        // An entry listed by several lessons stays in the first one.
        if (!m_lessons.isEmpty() && !lessonOfEntry.contains(entryId))
            lessonOfEntry.insert(entryId, m_lessons.back());
    }

    // The first version of the format names no languages but on its words.
    void noteIdentifier(const QString &id, const QString &locale)
    {
        // Only an identifier without a locale takes the one given here; an unknown id is added as
        // a new identifier.
        for (Identifier &known : identifiers) {
            if (known.id == id) {
                if (known.locale.isEmpty())
                    known.locale = locale;
                return;
            }
        }
        identifiers.push_back({id, locale, {}});
    }

    Entry *m_entry = nullptr;
    Translation *m_translation = nullptr;
    QStringList m_lessons;
};

const Identifier *findLanguage(const std::vector<Identifier> &identifiers, const QString &wanted)
{
    for (const Identifier &identifier : identifiers)
        if (identifier.is(wanted))
            return &identifier;
    return nullptr;
}

QString languageList(const std::vector<Identifier> &identifiers)
{
    QStringList shown;
    for (const Identifier &identifier : identifiers)
        shown.append(identifier.shown());
    return shown.join(QStringLiteral(", "));
}

class Choice
{
public:
    const Identifier *from = nullptr;
    const Identifier *to = nullptr;

    // True when the same identifier was chosen for both sides. That happens when both are asked
    // for by the same name, or when the file declares a single language and the fallback is
    // clamped.
    bool oneLanguage() const { return from == to; }
};

std::optional<Choice> chooseLanguages(const KvtmlDocument &document, const KvtmlLanguages &languages, QString &why)
{
    const auto &ids = document.identifiers;
    if (ids.empty()) {
        why = QStringLiteral("no declara ningún idioma.");
        return std::nullopt;
    }
    // An empty `wanted` takes the fallback index, clamped to the last identifier. With one
    // identifier, fallback 1 gives index 0. A name that matches nothing fills `why` and gives
    // null.
    const auto pick = [&](const QString &wanted, std::size_t fallback) -> const Identifier * {
        if (wanted.isEmpty())
            return &ids[std::min(fallback, ids.size() - 1)];
        const Identifier *found = findLanguage(ids, wanted);
        if (!found)
            why = QStringLiteral("no tiene el idioma «%1»; tiene: %2.").arg(wanted, languageList(ids));
        return found;
    };
    Choice choice;
    choice.from = pick(languages.from, 0);
    if (!choice.from)
        return std::nullopt;
    // When `from` is the first identifier, `to` defaults to the second; otherwise it defaults to
    // the first. For example, asking from ids[1] gives ids[0] as the answer language.
    choice.to = pick(languages.to, choice.from == ids.data() ? 1 : 0);
    if (!choice.to)
        return std::nullopt;
    return choice;
}

} // namespace

SourceRead readKvtml(QByteArrayView bytes, const KvtmlLanguages &languages)
{
    SourceRead read;
    read.format = QStringLiteral("KVTML");
    KvtmlDocument document;
    const bool parsed = document.parse(bytes, read.failure);
    // The encoding is reported even when parsing failed.
    read.encoding = document.encoding;
    if (!parsed)
        return read;
    read.suggestedGroup = oneLine(document.title);
    const std::optional<Choice> choice = chooseLanguages(document, languages, read.failure);
    if (!choice)
        return read;

    for (const Entry &entry : document.entries) {
        if (entry.inactive) {
            read.notTaken.push_back({entry.line, QStringLiteral("la entrada está desactivada; no se toma.")});
            continue;
        }
        const auto translation = [&](const Identifier *language) {
            const auto found = entry.translations.find(language->id);
            // A language the entry has no translation in gives an empty text and comment, and the
            // emptiness checks below reject it.
            return found == entry.translations.end() ? Translation{} : found->second;
        };
        const Translation from = translation(choice->from);
        const Translation to = translation(choice->to);
        // With one language, the comment is the question and the text is the answer.
        const QString question = oneLine(choice->oneLanguage() ? from.comment : from.text);
        const QString answer = oneLine(to.text);
        if (question.isEmpty()) {
            read.notTaken.push_back(
                {entry.line,
                 choice->oneLanguage()
                     ? QStringLiteral("la palabra no tiene comentario que sirva de pregunta; no se toma.")
                     : QStringLiteral("no tiene texto en «%1»; no se toma.").arg(choice->from->shown())});
            continue;
        }
        if (answer.isEmpty()) {
            read.notTaken.push_back(
                {entry.line, QStringLiteral("no tiene texto en «%1»; no se toma.").arg(choice->to->shown())});
            continue;
        }
        // The banner is, in order of preference: the lesson that lists the entry, the lesson
        // matching the entry's first-version number, then the file's title.
        QString lesson = document.lessonOfEntry.value(entry.id);
        if (lesson.isEmpty())
            lesson = document.lessonByNumber.value(entry.lessonNumber);
        if (lesson.isEmpty())
            lesson = document.title;
        read.questions.push_back({entry.line, oneLine(lesson), question, {answer}});
    }
    return read;
}

} // namespace importing
