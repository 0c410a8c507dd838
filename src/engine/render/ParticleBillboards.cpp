/*
 * Computes the particles of an effect afresh on each call, from its clock, its style and a seed.
 * Append leaves at once when Visible says no; otherwise it hashes each particle's number into a
 * start state, draws its random values from that state and adds one quad for it at the present
 * time.
 */
#include "engine/render/ParticleBillboards.h"

#include <cmath>

#include "platform/Rotation.h"

namespace rr::ParticleBillboards {
namespace {

// Each step can be undone on 32 bits, so different inputs give different results. Zero maps to
// zero, which is why Unit adds a constant before hashing.
std::uint32_t Hash(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

// Advances the state and returns its upper 24 bits as a fraction, which a float holds exactly:
// from 0 up to, but not including, 1.
float Unit(std::uint32_t& state) {
    state = Hash(state + 0x9e3779b9U);
    return static_cast<float>(state >> 8) / 16777216.0f;
}

bool Loops(const ParticleLook& look) {
    return look.IsPlaying() && look.duration <= 0.0f;
}

}  // namespace

bool Visible(const ParticleLook& look, const ParticleStyle& style) {
    if (look.PlayCount() == 0 || style.count <= 0 || style.lifetime <= 0.0f)
        return false;
    if (Loops(look))
        return true;
    // Stopped before its own end (or an endless one stopped at all): gone at once.
    const bool stoppedEarly = !look.IsPlaying() && look.TimeSincePlay() < look.duration;
    if (stoppedEarly || (!look.IsPlaying() && look.duration <= 0.0f))
        return false;
    return look.TimeSincePlay() < style.lifetime;
}

void Append(const ParticleLook& look, const ParticleStyle& style, const Vec3& origin,
            const Vec3& forward, const Vec3& cameraRight, const Vec3& cameraUp, std::uint32_t seed,
            QuadList& out) {
    if (!Visible(look, style))
        return;
    const Quat aim = Rotation::LookRotation(forward);
    const float spread = std::cos(glm::radians(std::fmin(style.spreadDegrees, 180.0f)));
    const bool loops = Loops(look);
    const glm::vec4 params{0.0f, 0.0f, 0.0f, static_cast<float>(QuadFill::Dot)};
    for (std::int32_t i = 0; i < style.count; ++i) {
        // The values below are drawn in a fixed order, so adding or moving a Unit call changes the
        // look of the draws after it.
        std::uint32_t state = Hash(seed ^ Hash(static_cast<std::uint32_t>(i) * 7919U +
                                               static_cast<std::uint32_t>(look.PlayCount())));
        // Between 0.6 and 1 of the style's lifetime: 0.27 to 0.45 seconds for a lifetime of 0.45.
        const float life = style.lifetime * (0.6f + 0.4f * Unit(state));
        float t = look.TimeSincePlay();
        // The random offset keeps looping particles from restarting together. With a life of 0.4
        // and an offset of 0.1, time 0.5 gives fmod(0.6, 0.4) = 0.2.
        if (loops)
            t = std::fmod(t + Unit(state) * life, life);
        if (t >= life)
            continue;
        // A direction inside the cone: cos of the angle from forward uniform in [spread, 1].
        const float cosAngle = 1.0f - Unit(state) * (1.0f - spread);
        const float sinAngle = std::sqrt(std::fmax(0.0f, 1.0f - cosAngle * cosAngle));
        const float around = 6.28318530718f * Unit(state);
        // The cone is built round +z, which the aim rotation turns to forward.
        const Vec3 local{sinAngle * std::cos(around), sinAngle * std::sin(around), cosAngle};
        const Vec3 direction = aim * local;
        const float speed = style.speed * (0.5f + 0.5f * Unit(state));
        const float u = t / life;
        // Drag slows each particle to half its speed over its life.
        const Vec3 centre =
            origin + direction * (speed * t * (1.0f - 0.25f * u)) + style.gravity * (0.5f * t * t);
        // The size is the full width of the dot, while the corners lie half of it from the centre.
        const float half = 0.5f * (style.startSize + (style.endSize - style.startSize) * u);
        const Color color = Color::Lerp(style.startColor, style.endColor, u);
        const Vec3 r = cameraRight * half;
        const Vec3 up = cameraUp * half;
        out.Add(centre - r + up, centre + r + up, centre + r - up, centre - r - up, {0.0f, 0.0f},
                {1.0f, 1.0f}, color, params);
    }
}

}  // namespace rr::ParticleBillboards
