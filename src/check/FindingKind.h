// Every kind of problem the checker reports, with the name other tools read and the message a teacher reads.
#pragma once

#include <QString>
#include <QStringList>

namespace check {

// Kinds are as fine as the messages: two situations told apart in words are two kinds,
// even where other tools see one name for both.
enum class FindingKind {
    // How a text file is written.
    Utf8,
    Utf8Bom,
    Utf8Unencodable,
    Utf8BomUnencodable,
    Utf16,
    NulBytes,
    UnixLineEnds,
    MixedLineEnds,
    // Any file or folder.
    Unreadable,
    // The question folder and its groups.
    QuestionFolderMissing,
    NoGroups,
    OutsideGroup,
    GroupNameNotUtf8,
    GroupNamesAlike,
    NotAFile,
    EmptyGroup,
    // One question file.
    QuestionFileEmpty,
    TooFewLines,
    EmptyQuestion,
    EmptyKey,
    KeyBlankBefore,
    KeyBlankAfter,
    KeyBlanksAtBothEnds,
    ControlCharacter,
    BannerTooWide,
    QuestionTooLong,
    // The files of one group together.
    RepeatedQuestion,
    RepeatedKey,
    // The lists of exam lengths and of numbers of questions.
    ListMissing,
    ListEmpty,
    FirstMinutesAmbiguous,
    FirstMinutesNotANumber,
    MinutesEmptyEntry,
    MinutesNotANumber,
    MinutesOverflowOnOpening,
    MinutesOverflowWhenChosen,
    MinutesNotPositive,
    MinutesBeyondClock,
    MinutesRounded,
    CountEmptyEntry,
    CountNotANumber,
    CountOverflowOnOpening,
    CountOverflowWhenChosen,
    CountNotPositive,
    CountBeyondRows,
    CountAboveGroups,
    CountRounded,
    // The top of the marking scale.
    TopMarkEmpty,
    TopMarkNotANumber,
    TopMarkOverflow,
    TopMarkZero,
    TopMarkNegative,
    TopMarkRounded,
    // The sound cues and the picture.
    CueMissing,
    CueNotWav,
    CueNotPcm16,
    PictureMissing,
    PictureUnreadable,
    PictureStill,
};

// A short fixed name for other tools ("utf8", "unix-line-ends"...), shared by the kinds
// that differ only in what the teacher is told.
QString kindName(FindingKind kind);

// How many values the kind's message quotes.
int quotedValueCount(FindingKind kind);

// What is wrong and what to do, in Spanish, with the values in the order the kind quotes them.
QString kindMessage(FindingKind kind, const QStringList &values);

} // namespace check
