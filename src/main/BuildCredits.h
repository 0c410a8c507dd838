#pragma once

#include "ui/GameCredits.h"

namespace rr {

// The credits of this very build: the commit it was made from, and the components of
// THIRD_PARTY_NOTICES that go into this kind of build, both written by the build.
GameCredits BuildCredits();

}  // namespace rr
