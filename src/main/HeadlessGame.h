#pragma once

#include "app/SceneSettings.h"
#include "level/DesignerData.h"
#include "main/CommandLine.h"
#include "platform/IKeyValueStore.h"

namespace rr {

// Builds the game over the engine's headless backend and runs it until its
// frame or level limit, then closes it as a phone app is closed (it saves).
// Returns the process exit code.
int RunHeadlessGame(const Options& options, DesignerData data, SceneSettings settings,
                    IKeyValueStore& store);

}  // namespace rr
