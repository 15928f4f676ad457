// The real desktop behind the seams: message boxes, the screen, the clock-seeded random
// source and the end of the process.
#pragma once

#include "core/platform/Process.h"
#include "core/platform/RandomSource.h"
#include "core/platform/Screen.h"
#include "ui/platform/Dialogs.h"

#include <random>

namespace platform {

class DesktopDialogs : public Dialogs
{
public:
    bool confirm(QWidget *parent, const QString &question) override;
    void showRuntimeError(const RuntimeError &error) override;
};

class DesktopScreen : public Screen
{
public:
    QSize sizeInTwips() const override;
};

class ClockRandom : public RandomSource
{
public:
    void seedFromClock() override;
    float next() override;

private:
    std::mt19937 m_engine{0};
};

class DesktopProcess : public Process
{
public:
    void endNow(int status) override;
};

} // namespace platform
