#pragma once

namespace rr {

// How a carriage's scale animation starts: from nothing when it joins the train, from half
// its size when its level changes.
enum class AnimateMode {
    Appear = 0,
    PopUp = 1,
};

}  // namespace rr
