#include "combat/MonoCanon.h"

#include "platform/AnimatorParams.h"
#include "platform/ParticleLook.h"

namespace rr {

void MonoCanon::OnFire() {
    if (anim != nullptr) {
        anim->Play("Fire");
    }
    if (firePs != nullptr) {
        firePs->Play();
    }
}

}  // namespace rr
