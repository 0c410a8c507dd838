#pragma once

#include "app/SceneSettings.h"
#include "designer/DesignerData.h"

namespace rr {

// The designer data shipped in the source tree's assets/. A program that cannot load it fails
// with the loader's message: a test in its own body, since it is thrown.
DesignerData ShippedDesignerData();

// The same data loaded once, and the scene settings of its scene.json, for the benchmarks that
// build the game again and again.
const DesignerData& ShippedData();
const SceneSettings& ShippedScene();

}  // namespace rr
