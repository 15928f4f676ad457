// Recording stand-ins for the seams: what a test scripts and what it can look at afterwards.
#pragma once

#include "core/platform/Cues.h"
#include "core/platform/Files.h"
#include "core/platform/Process.h"
#include "core/platform/RandomSource.h"
#include "core/platform/RuntimeError.h"
#include "core/platform/Screen.h"
#include "ui/platform/Dialogs.h"
#include "ui/platform/Services.h"

#include <QList>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace testing {

class RecordingCues : public platform::Cues
{
public:
    void play(platform::Cue cue) override { played.push_back(cue); }
    std::vector<platform::Cue> played;
};

class ScriptedDialogs : public platform::Dialogs
{
public:
    // Answers given in order; when none is left, No. An optional hook runs while the
    // box is "open", as timers would.
    bool confirm(QWidget *parent, const QString &question) override;
    void showRuntimeError(const platform::RuntimeError &error) override { errors.push_back(error); }

    std::deque<bool> answers;
    std::function<void()> whileOpen;
    QStringList questions;
    std::vector<platform::RuntimeError> errors;
};

class FixedScreen : public platform::Screen
{
public:
    QSize sizeInTwips() const override { return size; }
    QSize size{15360, 11520}; // 1024 x 768 pixels
};

class ScriptedRandom : public platform::RandomSource
{
public:
    void seedFromClock() override { ++seeds; }
    // Plays the script, then an evenly spread sequence, so that a draw always ends.
    float next() override;

    std::vector<float> script;
    std::size_t position = 0;
    int seeds = 0;
};

class RecordingProcess : public platform::Process
{
public:
    void endNow(int status) override { endings.push_back(status); }
    std::vector<int> endings;
};

// All the fakes, and the real folder services on a given program folder.
struct FakeServices
{
    explicit FakeServices(const QByteArray &programFolder);

    platform::Files files;
    RecordingCues cues;
    ScriptedDialogs dialogs;
    FixedScreen screen;
    ScriptedRandom random;
    RecordingProcess process;
    platform::Services services{files, cues, dialogs, screen, random, process};
};

} // namespace testing
