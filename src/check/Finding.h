// One problem found in a program folder: where it is, what kind it is and what to do about it.
#pragma once

#include <QString>

#include <vector>

namespace check {

struct Finding
{
    // Relative to the program folder, with slashes, as the teacher finds it.
    QString file;
    // 0 when the problem is not on one line.
    int line = 0;
    // A short fixed name for other tools ("utf8", "unix-line-ends"...).
    QString kind;
    // What is wrong and what to do, in Spanish.
    QString message;
};

using Findings = std::vector<Finding>;

} // namespace check
