// Ending the program.
#pragma once

namespace platform {

class Process
{
public:
    virtual ~Process() = default;
    // Every window goes at once; no closing handler runs and nothing is asked.
    virtual void endNow(int status) = 0;
};

} // namespace platform
