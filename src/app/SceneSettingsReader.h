#pragma once

#include <string>

#include "app/SceneSettings.h"
#include "platform/AssetError.h"
#include "platform/Json.h"

namespace rr {

// Reads the designer's overrides of the scene's settings from scene.json. A
// member that is left out keeps the game's default; a member of the wrong kind,
// or one the game does not know (a typo), stops the start naming it.
AssetResult<SceneSettings> ReadSceneSettings(const std::string& file, const Json& scene);

}  // namespace rr
