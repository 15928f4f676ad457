// What a reader takes from a source file: the questions, and what it could not take and why.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace importing {

struct SourceQuestion
{
    // The line of the source the question starts on, for the teacher to find it.
    int line = 0;
    QString banner;
    QString question;
    // One or more right answers, each as the student would type it.
    QStringList answers;
};

// Something to tell the teacher about a line of the source.
struct Remark
{
    int line = 0;
    QString text;
};

struct SourceRead
{
    // The format as the teacher knows it ("hoja de cálculo", "GIFT", "KVTML").
    QString format;
    // The encoding the text was read in, as a teacher would recognise it.
    QString encoding;
    // A group name the source itself suggests ($CATEGORY, a vocabulary's title); may be empty.
    QString suggestedGroup;
    std::vector<SourceQuestion> questions;
    // Questions or rows not taken, each with its reason.
    std::vector<Remark> notTaken;
    // Taken, but with something the teacher should know.
    std::vector<Remark> notes;
    // Why nothing at all could be read (not the format it seemed, a language it lacks).
    QString failure;
};

} // namespace importing
