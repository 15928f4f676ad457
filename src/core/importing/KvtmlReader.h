// Reading the vocabulary files of KDE's language programs (.kvtml).
#pragma once

#include "core/importing/SourceRead.h"

#include <QByteArrayView>

namespace importing {

// The languages to ask from and to, each by its code, name or number as the file declares
// it; empty for the file's first and second.
struct KvtmlLanguages
{
    QString from;
    QString to;
};

// Each active entry's text in the first language as the question and in the second as the
// answer. A file of one language (or the same language asked for twice) takes each
// entry's comment as the question and its text as the answer. The lesson's name is the
// banner (the file's title where the entry is in no lesson); the title is the suggested group.
SourceRead readKvtml(QByteArrayView bytes, const KvtmlLanguages &languages = {});

} // namespace importing
