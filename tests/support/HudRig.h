#pragma once

#include <string>
#include <vector>

#include "app/InputManager.h"
#include "engine/TweenService.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiEventSystem.h"
#include "support/FakeLevelManager.h"
#include "support/UiFakes.h"
#include "support/WorldIndicatorFakes.h"
#include "ui/HudTemplate.h"

namespace rr::test {

// The whole head-up display on a phone-sized canvas, bound to fakes. Purchases of every
// upgrade write into one log, so press order shows.
struct HudRig {
    UiCanvas canvas{Vec2(1080.0f, 1920.0f)};
    UiEventSystem events{canvas};
    TweenService tweens;
    HudTemplate hud{canvas, HudSettings{}, NumberFormatter{}, tweens};
    UiContainer& ui = hud.Container();

    std::vector<std::string> log;
    InputManager input;
    FakeLevelManager levels;
    UiFakeCurrency currency;
    UiFakeWaveController waves;
    UiFakeUpgrade speed{&log, "speed"};
    UiFakeUpgrade damage{&log, "damage"};
    UiFakeUpgrade add{&log, "add"};
    UiFakeUpgrade merge{&log, "merge"};
    RaisingEnemyController enemies;
    Event<const GridCellPtr&> cellCleared;

    // Binds the display to the fakes, as start-up does.
    void BindHud() {
        ui.Init(
            {input, levels, currency, waves, speed, damage, add, merge, &enemies, &cellCleared});
    }
};

}  // namespace rr::test
