/*
 * Reports a fatal run-time error on stderr first, then in the modal box, then ends the process.
 */
#include "ui/platform/ErrorPolicy.h"

#include "core/platform/Process.h"
#include "ui/platform/Dialogs.h"

#include <cstdio>

namespace platform {

void failWith(Services &services, const RuntimeError &error)
{
    std::fprintf(stderr, "Tavelin: %s\n", error.message().toLocal8Bit().constData());
    std::fflush(stderr);
    services.dialogs.showRuntimeError(error);
    services.process.endNow(1);
}

} // namespace platform
