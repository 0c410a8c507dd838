#pragma once

#include <cstdint>

#include "platform/IUiButton.h"
#include "platform/IUiCanvas.h"
#include "platform/IUiObject.h"
#include "ui/HudSettings.h"
#include "ui/LevelListPanel.h"

namespace rr {

// Builds the level list on a canvas, centred over a dimmer that takes the pointer, with one row
// per level of the list, and the buttons that open it and leave a replay: LEVELS and BACK at the
// two ends of the pause panel's title band, and LEVELS inside the finish panel, above NEXT.
class LevelListTemplate {
  public:
    struct Parents {
        // The pause panel's and the finish panel's backgrounds.
        IUiObject& pausePanel;
        IUiObject& finishPanel;
        // The finish panel's next button.
        IUiButton* nextButton = nullptr;
    };

    LevelListTemplate(IUiCanvas& canvas, const HudSettings& settings)
        : canvas_(canvas), s_(settings) {}

    // Fills panel, hidden until it is opened.
    void Build(LevelListPanel& panel, const Parents& parents, std::int32_t levelCount);
    // Places the list's parts for the screen as it is: one column of rows in portrait, and in
    // landscape two, the first the longer, with CLOSE in the place the second leaves free.
    static void Place(LevelListPanel& panel, const HudSettings& settings, bool landscape);

  private:
    IUiText* Label(const std::string& name, IUiObject* parent, const UiRect& rect,
                   const std::string& text, float size, const Color& color);
    IUiButton* Button(const std::string& name, IUiObject* parent, const UiRect& rect,
                      const std::string& text, float size);
    void BuildRow(LevelListPanel& panel, IUiObject* bg);

    IUiCanvas& canvas_;
    const HudSettings& s_;
};

}  // namespace rr
