/*
 * Fills the credits from a version macro and an included component list, both fixed at compile
 * time.
 */
#include "main/BuildCredits.h"

#include "BuildVersion.h"

namespace rr {

GameCredits BuildCredits() {
    GameCredits credits;
    credits.game = "Railring";
    credits.version = RAILRING_BUILD_VERSION;
    credits.components = {
#include "CreditsComponents.inc"
    };
    return credits;
}

}  // namespace rr
