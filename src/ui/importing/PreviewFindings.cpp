/*
 * Gathers the checker's messages for each planned file: each file is checked alone with its read
 * kept, then all reads are checked together for repeats, whose findings go back to their file's
 * row.
 */
#include "ui/importing/PreviewFindings.h"

#include "check/QuestionChecks.h"

#include <QHash>

namespace importing {

std::vector<QStringList> previewFindings(const GroupPlan &plan, const check::TextFit *fit,
                                         const exam::JudgingSwitches &switches)
{
    std::vector<QStringList> messages(plan.files.size());
    QHash<QString, std::size_t> rowOfFile;
    std::vector<check::QuestionRead> reads;
    for (std::size_t i = 0; i < plan.files.size(); ++i) {
        const PlannedFile &file = plan.files[i];
        rowOfFile.insert(file.name, i);
        check::QuestionRead read;
        for (const check::Finding &finding : check::checkQuestionFile(file.name, file.bytes, fit, &read, switches))
            messages[i].append(finding.message());
        reads.push_back(read);
    }
    // Rows are found by file name, so a name shared by two planned files sends its findings to the
    // later row.
    for (const check::Finding &finding : check::checkRepeats(reads, switches))
        messages[rowOfFile.value(finding.file)].append(finding.message());
    return messages;
}

} // namespace importing
