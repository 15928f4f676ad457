// The checks of the configuration lists: what would stop the program or quietly change the exam.
#pragma once

#include "check/Finding.h"

#include <QByteArray>

#include <optional>

namespace check {

// The largest group, which a number of questions is weighed against.
struct LargestGroup
{
    QString name;
    int files = 0;
};

// `bytes` is empty of value when the file is missing.
Findings checkMinutesList(const QString &file, const std::optional<QByteArray> &bytes);
Findings checkCountList(const QString &file, const std::optional<QByteArray> &bytes,
                        const std::optional<LargestGroup> &largest);
Findings checkTopMark(const QString &file, const std::optional<QByteArray> &bytes);

} // namespace check
