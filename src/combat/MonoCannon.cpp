/*
 * Assembles a cannon from the carriage's nodes and, at each shot, plays the animation and muzzle
 * effect through the pointers stored during assembly.
 */
#include "combat/MonoCannon.h"

#include "platform/AnimatorParams.h"
#include "platform/ParticleLook.h"
#include "platform/SceneNode.h"

namespace rr {

std::unique_ptr<MonoCannon> MonoCannon::Build(SceneNode& base, SceneNode* barrel,
                                              SceneNode* firePoint,
                                              const CannonLookSettings& settings) {
    auto cannon = std::make_unique<MonoCannon>(base);
    cannon->cannon = barrel;
    cannon->firePoint = firePoint;
    SceneNode& muzzle = firePoint != nullptr ? *firePoint : base;
    cannon->firePs = &muzzle.Add<ParticleLook>(settings.muzzleEffect, settings.muzzleDuration);
    cannon->anim = &base.Add<AnimatorParams>();
    return cannon;
}

// A cannon made by the constructor alone has neither part until they are set, so each is checked
// separately and a missing one is skipped.
void MonoCannon::OnFire() {
    if (anim != nullptr) {
        anim->Play("Fire");
    }
    if (firePs != nullptr) {
        firePs->Play();
    }
}

}  // namespace rr
