/*
 * Steps a session at a fixed frame time until it is done or a signal arrives, then ends it.
 */
#include "main/HeadlessGame.h"

#include "engine/headless/HeadlessRunner.h"
#include "main/StartupReport.h"
#include "main/TerminationSignals.h"

namespace rr {

SessionFrontEnd HeadlessFrontEnd() {
    SessionFrontEnd frontEnd;
    frontEnd.defaultFrames = 60LL * 60;
    frontEnd.drawn = false;
    return frontEnd;
}

int RunHeadlessGame(GameSession& session, bool reportFirstFrame) {
    session.Start();
    // Tested before the first Step, so a refused replay runs no frame.
    while (!session.Done()) {
        if (const int signal = TerminationSignals::Received()) {
            TerminationSignals::LogQuit(signal, session.Log());
            break;
        }
        session.Step(HeadlessRunner::kFrameTime);
        if (reportFirstFrame && session.Frames() == 1)
            PrintFirstFrame();
    }
    // A signal's break lands here too, and the quit save must precede ExitStatus, which reads its
    // result.
    session.End();
    return session.ExitStatus();
}

}  // namespace rr
