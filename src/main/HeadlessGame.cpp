#include "main/HeadlessGame.h"

#include "engine/headless/HeadlessRunner.h"

namespace rr {

SessionFrontEnd HeadlessFrontEnd() {
    SessionFrontEnd frontEnd;
    frontEnd.defaultFrames = 60LL * 60;
    return frontEnd;
}

int RunHeadlessGame(GameSession& session) {
    session.Start();
    while (!session.Done())
        session.Step(HeadlessRunner::kFrameTime);
    session.End();
    return 0;
}

}  // namespace rr
