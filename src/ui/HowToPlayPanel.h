#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "frame/PauseController.h"
#include "platform/IUiButton.h"
#include "platform/IUiFadeGroup.h"
#include "platform/IUiText.h"
#include "platform/Subscription.h"
#include "ui/NumberFormatter.h"

namespace rr {

// The rules in one screen, opened from the pause panel: short lines beside small pictures of
// driving, capturing, merging, the carriage limit and what SPEED and DAMAGE give. The numbers
// in them are the game's own, read when the screen opens. Like the credits it lies over the
// pause panel, and closes with its Back button or whenever the pause changes.
class HowToPlayPanel {
  public:
    // What the lines say that the game decides: how the drive control drives, the carriage
    // limit now and at its highest, and what a level of SPEED and DAMAGE adds.
    struct Facts {
        bool tapToDrive = false;
        std::int32_t carriageLimit = 0;
        std::int32_t carriageCap = 0;
        float speedPercent = 0.0f;
        float damagePercent = 0.0f;
    };

    // How many lines the screen shows, two beside each picture.
    static constexpr std::size_t kLineCount = 12;

    HowToPlayPanel() = default;
    HowToPlayPanel(const HowToPlayPanel&) = delete;
    HowToPlayPanel& operator=(const HowToPlayPanel&) = delete;

    // The pause panel's button that opens the screen.
    IUiButton* howToPlayButton = nullptr;
    // The whole screen, dimmer included.
    IUiFadeGroup* cg = nullptr;
    IUiButton* backButton = nullptr;
    IUiText* titleText = nullptr;
    // The lines, in the order Lines gives them.
    std::vector<IUiText*> lineTexts;
    // The pictures, one beside each pair of lines.
    std::vector<IUiObject*> pictures;

    // `facts` is asked each time the screen opens, so the lines say what holds then.
    void Init(PauseController& pauseController, std::function<Facts()> facts,
              const NumberFormatter& numberFormatter);
    void Show(bool val);

    static std::vector<std::string> Lines(const Facts& facts,
                                          const NumberFormatter& numberFormatter);

  private:
    std::function<Facts()> facts_;
    const NumberFormatter* numberFormatter_ = nullptr;
    SubscriptionBag subscriptions_;
};

}  // namespace rr
