// Tavelin: timed question-and-answer practice.
#include "app/Application.h"
#include "app/WindowFlow.h"
#include "core/platform/CuePlayer.h"
#include "core/shell/ExamSettings.h"
#include "ui/platform/AudioSinkOutput.h"
#include "ui/platform/DesktopServices.h"
#include "ui/platform/ErrorPolicy.h"

// Every service lives on main's stack and is declared before the objects that hold references to
// it, so all of them outlive application.exec().
int main(int argc, char *argv[])
{
    app::Application application(argc, argv);

    platform::Files files(platform::Files::executableFolder());
    platform::AudioSinkOutput speaker;
    platform::CuePlayer cues(files, platform::builtInDefaultSound(), speaker);
    platform::DesktopDialogs dialogs;
    platform::DesktopScreen screen;
    platform::ClockRandom random;
    platform::DesktopProcess process;
    // Services holds references to the six objects above, so it is only valid while they exist.
    platform::Services services{files, cues, dialogs, screen, random, process};
    // Set before any window exists, so an exception from the very first window already reaches the
    // error policy in notify.
    application.setServices(&services);

    shell::ExamSettings settings;
    app::WindowFlow flow(settings, services);
    flow.start();
    return application.exec();
}
