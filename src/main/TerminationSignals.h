#pragma once

#include "platform/ILog.h"

namespace rr {

// SIGTERM, SIGINT and SIGHUP (the last sent when the launching terminal closes) end the game as
// a quit does: the frame loops of the front ends ask Received() once a frame and then leave the
// loop the way a closed window does, so the game saves and the process exits 0.
class TerminationSignals {
  public:
    // Makes the three signals set the flag instead of ending the process, but for one the
    // process was started ignoring (nohup, a background job of a shell). Called once, before
    // the window's library is loaded.
    static void Install();
    // The last of them that has arrived since Install, or 0 when none has.
    static int Received();
    // "SIGTERM", "SIGINT" or "SIGHUP".
    static const char* Name(int signal);
    // Says in the log which signal ends the game.
    static void LogQuit(int signal, ILog& log);
};

}  // namespace rr
