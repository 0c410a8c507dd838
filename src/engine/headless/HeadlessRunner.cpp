/*
 * Steps a FrameLoop by hand, handing it the constant kFrameTime instead of a measured time.
 */
#include "engine/headless/HeadlessRunner.h"

namespace rr {

void HeadlessRunner::Run(int frames) {
    for (int i = 0; i < frames; ++i)
        frameLoop_.RunFrame(kFrameTime);
}

int HeadlessRunner::RunUntil(int maxFrames, const std::function<bool()>& stop) {
    int frames = 0;
    while (frames < maxFrames) {
        frameLoop_.RunFrame(kFrameTime);
        ++frames;
        if (stop && stop())
            break;
    }
    return frames;
}

void HeadlessRunner::Quit() {
    // No further frame is needed: the posted event is delivered at once.
    frameLoop_.PostQuitting();
    frameLoop_.DeliverEvents();
}

}  // namespace rr
