#pragma once

#include <functional>
#include <string>

#include "platform/Subscription.h"
#include "ui/PausePanel.h"

namespace rr {

// The pause panel's export and import buttons, bound to what the front end does with a save
// file: a file beside the save on the desktop, a download and a file chooser in a browser.
// Each handler answers with the short line the panel shows under the buttons.
class SaveFileControls {
  public:
    using Handler = std::function<std::string()>;

    SaveFileControls(PausePanel& panel, Handler onExport, Handler onImport);
    SaveFileControls(const SaveFileControls&) = delete;
    SaveFileControls& operator=(const SaveFileControls&) = delete;

    // Shows a line that comes later than the press, as the browser's file chooser's answer.
    void Show(const std::string& text) { panel_.ShowTransfer(text); }

  private:
    PausePanel& panel_;
    SubscriptionBag subscriptions_;
};

}  // namespace rr
