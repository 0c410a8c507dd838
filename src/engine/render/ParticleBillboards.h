#pragma once

#include <cstdint>

#include "engine/render/ParticleStyle.h"
#include "engine/render/QuadVertex.h"
#include "platform/ParticleLook.h"
#include "platform/Vec.h"

namespace rr {

// Turns a particle effect's clock into camera-facing dots. Particles keep no state: each
// one's path follows from its number, the effect's play count and seed, and the time since
// the effect was played, so a replayed effect starts afresh and a paused game shows the
// same dots.
namespace ParticleBillboards {

// True while the effect has dots to show: a played burst for one lifetime after its start,
// unless stopped sooner; an effect that plays until stopped loops its particles until then.
bool Visible(const ParticleLook& look, const ParticleStyle& style);

void Append(const ParticleLook& look, const ParticleStyle& style, const Vec3& origin,
            const Vec3& forward, const Vec3& cameraRight, const Vec3& cameraUp, std::uint32_t seed,
            QuadList& out);

}  // namespace ParticleBillboards
}  // namespace rr
