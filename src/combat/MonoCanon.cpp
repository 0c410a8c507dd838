/*
 * Assembles a cannon from existing scene nodes and plays its shot animation and muzzle effect
 * together.
 */
#include "combat/MonoCanon.h"

#include "platform/AnimatorParams.h"
#include "platform/ParticleLook.h"
#include "platform/SceneNode.h"

namespace rr {

std::unique_ptr<MonoCanon> MonoCanon::Build(SceneNode& base, SceneNode* barrel,
                                            SceneNode* firePoint,
                                            const CanonLookSettings& settings) {
    auto canon = std::make_unique<MonoCanon>(base);
    canon->Canon = barrel;
    canon->firePoint = firePoint;
    // Without a fire point the effect sits on the base node, so firePs is set either way.
    SceneNode& muzzle = firePoint != nullptr ? *firePoint : base;
    canon->firePs = &muzzle.Add<ParticleLook>(settings.muzzleEffect, settings.muzzleDuration);
    canon->anim = &base.Add<AnimatorParams>();
    return canon;
}

void MonoCanon::OnFire() {
    // Both pointers stay null on a cannon constructed directly instead of through Build.
    if (anim != nullptr) {
        anim->Play("Fire");
    }
    if (firePs != nullptr) {
        firePs->Play();
    }
}

}  // namespace rr
