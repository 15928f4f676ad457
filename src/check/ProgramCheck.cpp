/*
 * Walks a program folder and gathers every finding into one report through a Checking object made
 * for that run. run fixes the order of steps. The judging switches come first, because each
 * group's answers are judged with them. The groups come next, because the count list is weighed
 * against the largest group and the switch file against the group names collected there. The lists
 * and media follow. Question, list and switch files that were read are also recorded in the report
 * with their role.
 */
#include "check/ProgramCheck.h"

#include "check/ConfigChecks.h"
#include "check/MediaChecks.h"
#include "check/OddEntries.h"
#include "check/QuestionChecks.h"
#include "check/QuotedValues.h"
#include "check/RelativeName.h"
#include "check/SwitchChecks.h"
#include "core/platform/Cues.h"
#include "core/platform/Files.h"
#include "core/platform/FolderEntries.h"

#include <QHash>

#include <algorithm>
#include <array>

namespace check {
namespace {

// The seven cues whose sound files checkMedia inspects, in this order.
constexpr std::array allCues{platform::Cue::Continuar,   platform::Cue::List,    platform::Cue::Adelante,
                             platform::Cue::ArribaAbajo, platform::Cue::Acierto, platform::Cue::Error,
                             platform::Cue::Final};

class Checking
{
public:
    Checking(const platform::Files &files, const TextFit *fit) : m_files(files), m_fit(fit) {}

    ProgramReport run();

private:
    // The lists and groups are named from the bank folder, the sounds and picture from the program's.
    QString name(const QByteArray &path) const
    {
        // The trailing slash keeps a sibling folder whose name merely begins with the bank
        // folder's name from being taken as inside it.
        const QByteArray &banks = m_files.bankFolder();
        return relativeName(path.startsWith(QByteArray(banks + '/')) ? banks : m_files.programFolder(), path);
    }
    // A file's bytes, or nothing when it is missing; a file that is there but cannot be
    // read is a finding of its own.
    std::optional<QByteArray> bytesOf(const QByteArray &path);
    // The name as written, under the program folder, when nothing of that name is there.
    QString expectedName(QStringView backslashPath) const;
    template <typename... Values>
    void add(const QString &file, FindingKind kind, const Values &...values)
    {
        m_report.findings.push_back(makeFinding(file, 0, kind, values...));
    }
    void addAll(const Findings &findings)
    {
        m_report.findings.insert(m_report.findings.end(), findings.begin(), findings.end());
    }

    void readSwitches();
    std::optional<LargestGroup> checkGroups();
    int checkGroup(const platform::DirEntry &group);
    int checkGroupFiles(const platform::DirEntry &group);
    void checkLists(const std::optional<LargestGroup> &largest);
    void checkSwitches();
    void checkMedia();

    // Held by reference: the Files passed to the constructor must outlive the Checking.
    const platform::Files &m_files;
    const TextFit *m_fit;
    ProgramReport m_report;
    // The teacher's switches, which weigh on how each group's answers are read.
    std::optional<QByteArray> m_switchBytes;
    exam::JudgingSwitchFile m_switches;
    QStringList m_groupNames;
};

std::optional<QByteArray> Checking::bytesOf(const QByteArray &path)
{
    // A path that is not a file gives nothing and no finding; the caller decides whether that
    // makes a missing-file finding.
    if (!platform::Files::isFile(path))
        return std::nullopt;
    try {
        return platform::readWholeFile(path);
    } catch (const std::exception &) {
        // The file exists but cannot be read: reported here, and the caller then gets nothing, as
        // for a missing file.
        add(name(path), FindingKind::Unreadable);
        return std::nullopt;
    }
}

QString Checking::expectedName(QStringView backslashPath) const
{
    // For "\configuracion\tiempo.txt" gives "configuracion/tiempo.txt"; used when there is no file
    // on disk to name by its raw path.
    return backslashPath.toString().split(QLatin1Char('\\'), Qt::SkipEmptyParts).join(QLatin1Char('/'));
}

ProgramReport Checking::run()
{
    // An unlistable bank folder yields a report marked unreadable with no findings at all.
    if (!platform::canList(m_files.bankFolder())) {
        m_report.readable = false;
        return m_report;
    }
    readSwitches();
    const std::optional<LargestGroup> largest = checkGroups();
    checkLists(largest);
    checkSwitches();
    checkMedia();
    return m_report;
}

void Checking::readSwitches()
{
    const QByteArray path = m_files.resolve(exam::switchFilePath);
    m_switchBytes = bytesOf(path);
    if (m_switchBytes) {
        m_report.textFiles.push_back({path, TextRole::List});
        m_switches = readSwitchFile(*m_switchBytes);
    }
}

void Checking::checkSwitches()
{
    // Optional: without it, answers are judged by letter case alone.
    if (m_switchBytes)
        addAll(checkSwitchFile(name(m_files.resolve(exam::switchFilePath)), *m_switchBytes, m_groupNames));
}

std::optional<LargestGroup> Checking::checkGroups()
{
    const QByteArray folder = m_files.resolve(u"\\Preguntas");
    if (!platform::Files::isFolder(folder)) {
        add(expectedName(u"\\Preguntas"), FindingKind::QuestionFolderMissing);
        return std::nullopt;
    }
    std::vector<platform::DirEntry> groups;
    try {
        groups = platform::Files::subfolders(folder);
    } catch (const std::exception &) {
        add(name(folder), FindingKind::Unreadable);
        return std::nullopt;
    }
    if (groups.empty())
        add(name(folder), FindingKind::NoGroups);

    for (const platform::DirEntry &stray : platform::Files::plainFiles(folder))
        add(name(stray.path), FindingKind::OutsideGroup);

    // The list shows each group by its name as read; two that read the same cannot be told apart.
    QHash<QString, QString> shown;
    std::optional<LargestGroup> largest;
    for (const platform::DirEntry &group : groups) {
        m_groupNames.append(group.name);
        const QByteArray raw = platform::rawLastComponent(group.path);
        // A name whose bytes do not come back the same after decoding and encoding as UTF-8 is in
        // another encoding; the finding quotes the name as the program shows it.
        if (platform::displayName(raw).toUtf8() != raw)
            add(name(group.path), FindingKind::GroupNameNotUtf8, group.name);
        // Composed form gives "é" written as one character and as "e" plus a combining accent the
        // same key; the first group with a key keeps it, and each later one quotes that group's
        // name.
        const QString key = group.name.normalized(QString::NormalizationForm_C);
        const auto same = shown.constFind(key);
        if (same != shown.constEnd())
            add(name(group.path), FindingKind::GroupNamesAlike, *same);
        else
            shown.insert(key, name(group.path));

        const int files = checkGroup(group);
        // Strictly greater, so among groups of equal size the first listed stays the largest; an
        // empty group counts 0.
        if (!largest || files > largest->files)
            largest = LargestGroup{group.name, files};
    }
    return largest;
}

int Checking::checkGroup(const platform::DirEntry &group)
{
    // A group's findings read file by file, in the order the folder lists them.
    const std::size_t first = m_report.findings.size();
    const int files = checkGroupFiles(group);
    // Only this group's findings, those added since first, are reordered: case-insensitively by
    // file name, then by line, with equal ones kept in the order they were added.
    std::stable_sort(m_report.findings.begin() + std::ptrdiff_t(first), m_report.findings.end(),
                     [](const Finding &a, const Finding &b) {
                         const int byName = a.file.compare(b.file, Qt::CaseInsensitive);
                         return byName != 0 ? byName < 0 : a.line < b.line;
                     });
    return files;
}

int Checking::checkGroupFiles(const platform::DirEntry &group)
{
    // The switches that apply to this group, passed to each question file and to the repeat check.
    const exam::JudgingSwitches switches = m_switches.forGroup(group.name);
    for (const OddEntry &odd : oddEntries(group.path))
        add(name(odd.path), FindingKind::NotAFile, describeEntry(odd.kind));

    std::vector<platform::DirEntry> files;
    try {
        files = platform::Files::plainFiles(group.path);
    } catch (const std::exception &) {
        add(name(group.path), FindingKind::Unreadable);
        // An unlistable group counts as having no files when the largest group is chosen.
        return 0;
    }
    if (files.empty())
        add(name(group.path), FindingKind::EmptyGroup);

    std::vector<QuestionRead> reads;
    for (const platform::DirEntry &file : files) {
        // A leftover copy recognised by its name is reported and skipped, never read as a
        // question.
        if (const std::optional<FindingKind> side = sideFileKind(file.name)) {
            add(name(file.path), *side);
            continue;
        }
        const std::optional<QByteArray> bytes = bytesOf(file.path);
        if (!bytes)
            continue;
        m_report.textFiles.push_back({file.path, TextRole::Question});
        QuestionRead read;
        addAll(checkQuestionFile(name(file.path), *bytes, m_fit, &read, switches));
        // Only files that were read are collected, so the repeat check compares exactly those.
        reads.push_back(read);
    }
    addAll(checkRepeats(reads, switches));
    // Counts every plain file listed, leftovers and unreadable ones included.
    return int(files.size());
}

void Checking::checkLists(const std::optional<LargestGroup> &largest)
{
    const auto list = [this](QStringView backslashPath) {
        const QByteArray path = m_files.resolve(backslashPath);
        std::optional<QByteArray> bytes = bytesOf(path);
        if (bytes)
            m_report.textFiles.push_back({path, TextRole::List});
        // A list that was read is named by its real path; one missing or unreadable is named as
        // the program expects to find it.
        const QString file = bytes ? name(path) : expectedName(backslashPath);
        return std::pair{file, bytes};
    };
    const auto [minutesFile, minutes] = list(u"\\configuracion\\tiempo.txt");
    addAll(checkMinutesList(minutesFile, minutes));
    const auto [countFile, counts] = list(u"\\configuracion\\preguntas.txt");
    addAll(checkCountList(countFile, counts, largest));
    const auto [topMarkFile, topMark] = list(u"\\configuracion\\notamasalta.txt");
    addAll(checkTopMark(topMarkFile, topMark));
}

void Checking::checkMedia()
{
    for (const platform::Cue cue : allCues) {
        const QByteArray path = m_files.resolve(platform::cuePath(cue));
        const std::optional<QByteArray> bytes = bytesOf(path);
        // Same naming rule as the lists: the real path when read, the expected name otherwise.
        addAll(checkCue(bytes ? name(path) : expectedName(platform::cuePath(cue)), bytes));
    }
    const QByteArray picture = m_files.resolve(u"\\gifs\\6.gif");
    const std::optional<QByteArray> bytes = bytesOf(picture);
    addAll(checkPicture(bytes ? name(picture) : expectedName(u"\\gifs\\6.gif"), bytes));
}

} // namespace

ProgramReport checkProgramFolder(const QByteArray &programFolder, const TextFit *fit)
{
    // Builds the platform's file view from the folder and checks through it.
    return checkProgramFolder(platform::Files(programFolder), fit);
}

ProgramReport checkProgramFolder(const platform::Files &files, const TextFit *fit)
{
    // A fresh Checking on each call, so nothing carries over between runs.
    return Checking(files, fit).run();
}

} // namespace check
