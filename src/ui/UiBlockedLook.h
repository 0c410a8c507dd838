#pragma once

#include <vector>

#include "platform/Color.h"
#include "platform/IUiText.h"

namespace rr {

// How a control the tutorial blocks shows it: its texts turn one quiet grey, over the grey
// layer the control lays on its fill, so that it reads as switched off and stays readable.
class UiBlockedLook {
  public:
    // A text of the control, with the colour it has when the control is not blocked.
    struct Text {
        IUiText* text = nullptr;
        Color color;
    };

    // The texts' colour while blocked.
    Color textColor{0.72f, 0.72f, 0.72f};
    std::vector<Text> texts;

    void Show(bool blocked) const {
        for (const Text& t : texts)
            t.text->SetTextColor(blocked ? textColor : t.color);
    }
};

}  // namespace rr
