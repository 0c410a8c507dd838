#pragma once

#include "designer/DesignerData.h"

namespace rr {

// The designer data shipped in the source tree's assets/. A test that cannot load it fails
// with the loader's message.
DesignerData ShippedDesignerData();

}  // namespace rr
