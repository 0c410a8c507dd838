#pragma once

#include "main/GameSession.h"

namespace rr {

// The front end without a window: no drawing and no sound, and frames of exactly 1/60 s, so a
// run with a fixed seed repeats to the byte. A run without a limit of its own lasts a minute.
SessionFrontEnd HeadlessFrontEnd();

// Starts the session and runs it until its frame or level limit or a terminating signal
// (TerminationSignals), then closes it as a phone
// app is closed (it saves). With reportFirstFrame, says when the first frame is done and what
// the start cost. Returns the process exit code: 0, or 1 when the run's last save failed.
int RunHeadlessGame(GameSession& session, bool reportFirstFrame = false);

}  // namespace rr
