#pragma once

#include "ui/UiBaseUpgradeButton.h"

namespace rr {

// The add-carriage button; it behaves as the base button.
class UiUpgradeAddTrainButton final : public UiBaseUpgradeButton {
  public:
    using UiBaseUpgradeButton::UiBaseUpgradeButton;
};

}  // namespace rr
