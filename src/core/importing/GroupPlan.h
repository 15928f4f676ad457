// The question files a group will hold, made from what the readers took, before anything is written.
#pragma once

#include "core/importing/QuestionBytes.h"
#include "core/importing/SourceRead.h"

#include <vector>

namespace importing {

// A source file and what was read from it.
struct ReadSource
{
    // As the teacher named it (a path, or just the name).
    QString fileName;
    SourceRead read;
};

struct PlannedFile
{
    // "01.txt", "02.txt"...: names that keep the sources' order in the program's listing.
    QString name;
    QString source;
    int line = 0;
    QuestionLines lines;
    QByteArray bytes;
    bool utf8 = false;
    // What the teacher should know about this question once written.
    QStringList notes;
};

struct GroupPlan
{
    std::vector<PlannedFile> files;
    // True when some key holds several answers: the teacher's switch is needed for them.
    bool needsSeveralAnswers = false;
};

// Every question of the sources, in order, one file each.
GroupPlan planGroup(const std::vector<ReadSource> &sources);

// The group name a source suggests: its own ($CATEGORY, a title) or else its file's name.
QString suggestedGroupName(const ReadSource &source);

// The line a teacher adds to configuracion/correccion.txt for the keys with several answers.
QString severalAnswersSwitch(const QStringList &groups);
// The advice to add it, in a sentence.
QString severalAnswersAdvice(const QStringList &groups);

// Why a name cannot be a group folder's name, or nothing when it can.
QString groupNameProblem(const QString &name);

} // namespace importing
