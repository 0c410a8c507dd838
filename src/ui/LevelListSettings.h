#pragma once

#include <string>

#include "platform/Color.h"
#include "platform/Vec.h"

namespace rr {

// The level list's sizes, colours and texts, in the canvas's reference pixels.
struct LevelListSettings {
    float width = 480.0f;
    float rowHeight = 72.0f;
    float rowGap = 6.0f;
    float starSize = 30.0f;
    // The LEVELS and BACK buttons in the pause panel's title band, and LEVELS above the finish
    // panel's NEXT; as tall as a 48 CSS pixel target on a 360 pixel wide phone.
    Vec2 buttonSize{104.0f, 72.0f};
    float buttonMargin = 12.0f;
    float finishGap = 16.0f;
    Color rowColor{0.20f, 0.26f, 0.38f, 1.0f};
    // A level not reached yet, which cannot be replayed.
    Color lockedColor{0.16f, 0.18f, 0.22f, 1.0f};
    Color hereColor{0.30f, 0.46f, 0.30f, 1.0f};
    Color starColor{1.0f, 0.82f, 0.25f, 1.0f};
    Color noStarColor{0.40f, 0.42f, 0.48f, 1.0f};
    std::string title = "LEVELS";
    std::string levelsText = "LEVELS";
    std::string backText = "BACK";
    std::string closeText = "CLOSE";
    std::string levelPrefix = "LEVEL ";
    std::string starGlyph = "\u2605";
    std::string noTimeText = "--:--";
    std::string hereText = "YOU ARE HERE";
    std::string replayText = "REPLAY";
    std::string lockedText = "NOT YET";
    // Followed by the stars earned and the stars there are: "9 of 21 stars".
    std::string totalMiddle = " of ";
    std::string totalSuffix = " stars";
};

}  // namespace rr
