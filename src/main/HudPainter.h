#pragma once

#include "engine/render/Overlay2D.h"
#include "engine/ui/UiCanvas.h"

namespace rr {

// Paints the head-up display: the canvas's fills as rounded rectangles and its texts in the
// regular font, each scaled with the canvas, onto the renderer's overlay.
class HudPainter {
  public:
    struct Fonts {
        int regular = 0;
        int bold = 0;
    };

    HudPainter(const UiCanvas& canvas, Overlay2D& overlay, Fonts fonts)
        : canvas_(canvas), overlay_(overlay), fonts_(fonts) {}

    void Paint();

  private:
    const UiCanvas& canvas_;
    Overlay2D& overlay_;
    Fonts fonts_;
};

}  // namespace rr
