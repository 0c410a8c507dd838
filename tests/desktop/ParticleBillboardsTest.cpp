/*
 * Checks the quads built for a particle effect by counting them and measuring where they lie, with
 * no window or GL context. Each test moves a look's clock by hand through Play, Advance and Stop,
 * then has Append turn that look and a style into a quad list. The fixture's style is shared by
 * the helper and the test bodies, so a test changes it before appending.
 */
#include <gtest/gtest.h>

#include "engine/render/ParticleBillboards.h"

namespace rr {
namespace {

class ParticleBillboardsTest : public ::testing::Test {
  protected:
    std::uint32_t Dots(const ParticleLook& look, std::uint32_t seed = 7) {
        // A fresh list for each call, so the count holds only this call's quads.
        QuadList out;
        ParticleBillboards::Append(look, style_, Vec3(1, 2, 3), Vec3(0, 0, 1), Vec3(1, 0, 0),
                                   Vec3(0, 1, 0), seed, out);
        return out.QuadCount();
    }

    ParticleStyle style_;
};

TEST_F(ParticleBillboardsTest, ABurstShowsForOneLifetimeAfterEachPlay) {
    ParticleLook burst("hit", 0.2f);
    EXPECT_EQ(Dots(burst), 0u);
    burst.Play();
    EXPECT_EQ(Dots(burst), static_cast<std::uint32_t>(style_.count));
    // Past its own duration it is no longer playing, but its dots are still flying.
    burst.Advance(0.25f);
    EXPECT_FALSE(burst.IsPlaying());
    EXPECT_GT(Dots(burst), 0u);
    burst.Advance(style_.lifetime);
    EXPECT_EQ(Dots(burst), 0u);
    burst.Play();
    EXPECT_EQ(Dots(burst), static_cast<std::uint32_t>(style_.count));
}

TEST_F(ParticleBillboardsTest, StoppingHidesAndEndlessEffectsLoop) {
    ParticleLook burst("hit", 1.0f);
    burst.Play();
    burst.Advance(0.1f);
    burst.Stop();
    EXPECT_EQ(Dots(burst), 0u);

    ParticleLook endless("smoke", 0.0f);
    endless.Play();
    // A duration of zero means endless, so dots remain even after ten lifetimes.
    endless.Advance(10.0f * style_.lifetime);
    EXPECT_GT(Dots(endless), 0u);
    endless.Stop();
    EXPECT_EQ(Dots(endless), 0u);
}

TEST_F(ParticleBillboardsTest, TheSameClockGivesTheSameDotsAndAMuzzleConeStaysAhead) {
    style_.spreadDegrees = 15.0f;
    style_.gravity = Vec3(0.0f);
    ParticleLook flash("muzzle", 0.1f);
    flash.Play();
    flash.Advance(0.05f);
    QuadList a, b;
    ParticleBillboards::Append(flash, style_, Vec3(0), Vec3(0, 0, 1), Vec3(1, 0, 0), Vec3(0, 1, 0),
                               3, a);
    ParticleBillboards::Append(flash, style_, Vec3(0), Vec3(0, 0, 1), Vec3(1, 0, 0), Vec3(0, 1, 0),
                               3, b);
    // Fatal on mismatch, because the loop indexes b by a's size.
    ASSERT_EQ(a.vertices.size(), b.vertices.size());
    for (std::size_t i = 0; i < a.vertices.size(); i += 4) {
        EXPECT_EQ(a.vertices[i].position, b.vertices[i].position);
        // Vertices 0 and 2 of a quad are opposite corners, so their midpoint is its centre.
        const Vec3 centre = 0.5f * (a.vertices[i].position + a.vertices[i + 2].position);
        EXPECT_GT(centre.z, 0.0f);
        // tan 15° is about 0.268, so 0.3 leaves a small margin.
        EXPECT_LT(std::abs(centre.x), centre.z * 0.3f);
    }
}

}  // namespace
}  // namespace rr
