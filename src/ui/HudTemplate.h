#pragma once

#include <memory>

#include "platform/ITweenService.h"
#include "platform/IUiCanvas.h"
#include "ui/FinishLevelPanel.h"
#include "ui/HudSettings.h"
#include "ui/LoadingScreen.h"
#include "ui/NumberFormater.h"
#include "ui/UiContainer.h"
#include "ui/UiMonoUpgradeButton.h"
#include "ui/UiTrainControlPanel.h"

namespace rr {

// Builds the portrait head-up display on a canvas and owns its scene components: gold top
// left, wave and kills top centre, the four upgrade buttons (add, merge, speed, damage) in a
// row above the drive control at the bottom, the finish panel centred over a dimmer and the
// loading screen over everything. The container it fills is still to be bound with Init.
class HudTemplate {
  public:
    HudTemplate(IUiCanvas& canvas, const HudSettings& settings, NumberFormater numberFormater,
                ITweenService& tweens);
    HudTemplate(const HudTemplate&) = delete;
    HudTemplate& operator=(const HudTemplate&) = delete;

    UiContainer& Container() { return container_; }

  private:
    void BuildTopBar();
    void BuildUpgradeButton(UiMonoUpgradeButton& button, const std::string& title, float x,
                            bool showsLevel);
    void BuildDriveControl();
    void BuildFinishPanel();
    void BuildLoadingScreen();
    IUiText* Label(const std::string& name, IUiObject* parent, const UiRect& rect,
                   const std::string& text, float size, const Color& color);

    IUiCanvas& canvas_;
    HudSettings settings_;
    UiContainer container_;
    UiMonoUpgradeButton add_;
    UiMonoUpgradeButton merge_;
    UiMonoUpgradeButton speed_;
    UiMonoUpgradeButton damage_;
    UiTrainControlPanel drive_;
    FinishLevelPanel finish_;
    LoadingScreen loading_;
};

}  // namespace rr
