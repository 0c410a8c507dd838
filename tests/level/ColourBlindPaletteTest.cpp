#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "ColourVision.h"
#include "app/SceneSettingsReader.h"
#include "enemies/EnemyVisualCollection.h"
#include "level/EnemyGroundLook.h"
#include "level/LevelVisualController.h"
#include "main/LookColours.h"
#include "support/FakeLevelManager.h"
#include "support/ShippedData.h"

namespace rr {
namespace {

using ColourVision::Difference;
using ColourVision::Vision;

// The thresholds, in CIEDE2000 units. A difference of 1 is about the least a trained eye
// sees side by side; the survey of Mokrzycki and Tatol ("Colour difference ΔE: a survey",
// Machine Graphics and Vision 20(4), 2011) puts "the observer notices two different colours"
// at 5, which is what two large areas beside each other need: the enemy ground and the
// territory, and the rings of two waves. Small shapes need more: the difference needed to
// tell a mark from its background grows as the mark shrinks (Stone, Szafir and Setlur, "An
// Engineering Model for Color Difference as a Function of Size", Color and Imaging Conference
// 2014), and a zombie on a phone's screen is a few millimetres tall, so a zombie must stand out
// from the ground under it by twice as much.
constexpr double kAreas = 5.0;
constexpr double kFigure = 10.0;

// Everything of one zone's palette that the check compares.
struct ZonePalette {
    std::string name;
    Color field;
    Color territory;
    // By wave: the enemy tiles inside the enemy ground and on its border, and the zombies.
    std::vector<Color> tiles;
    std::vector<Color> borderTiles;
    std::vector<Color> zombies;
};

// The colours as the game makes them, from the shipped designer data through the game's own
// look code: the zone colours, the enemy ground's tiles and the zombies' looks for every wave
// a level of the zone has.
std::vector<ZonePalette> ShippedPalettes() {
    const DesignerData data = ShippedDesignerData();
    const auto scene = ReadSceneSettings("scene.json", data.scene);
    EXPECT_TRUE(scene.ok()) << scene.error().Message();
    const SceneSettings settings = scene.ok() ? scene.value() : SceneSettings{};
    std::map<LevelZoneType, const LevelData*> longest;
    for (const LevelData& level : data.levels) {
        const LevelData*& kept = longest[level.levelZoneType];
        if (kept == nullptr || level.waves.size() > kept->waves.size())
            kept = &level;
    }
    std::vector<ZonePalette> palettes;
    for (const auto& [type, level] : longest) {
        FakeLevelManager levels;
        LevelVisualController zones(data.zones, nullptr, nullptr);
        zones.Init();
        EnemyVisualCollection zombies(settings.enemyLooks);
        zombies.Init(levels, zones);
        levels.fieldLoaded.Raise(*level, true);
        const LevelZoneInfo& zone = zones.GetLevelZoneInfo(type);
        ZonePalette p;
        p.name = std::string(LevelZoneName(type));
        p.field = zone.planeMaterial.color;
        p.territory = zone.playerZoneMaterial.color;
        for (std::int32_t w = 0; w < static_cast<std::int32_t>(level->waves.size()); ++w) {
            const auto tile = [&](bool border) {
                return EnemyGroundLook::TileColor(settings.enemyGround, p.field,
                                                  zone.enemyWaveGradient, w, border);
            };
            p.tiles.push_back(tile(false));
            p.borderTiles.push_back(tile(true));
            p.zombies.push_back(zombies.GetVisualData(w).color);
        }
        palettes.push_back(p);
    }
    return palettes;
}

struct Pair {
    std::string what;
    Color a;
    Color b;
};

// Prints one row per pair with its difference for each kind of vision, and fails every pair
// below the threshold. A zombie is compared by its body and by its outline, and stands out
// by the better of the two.
void CheckPairs(const std::string& title, const std::vector<Pair>& pairs, double threshold,
                const Color* outline = nullptr) {
    std::printf("%s (at least %.0f)\n%-34s %10s %10s %10s %10s\n", title.c_str(), threshold, "pair",
                "normal", "protan", "deutan", "tritan");
    for (const Pair& pair : pairs) {
        std::string row = fmt::format("{:<34}", pair.what);
        for (const Vision vision : ColourVision::kAll) {
            const double body = Difference(pair.a, pair.b, vision);
            const double rim = outline ? Difference(*outline, pair.b, vision) : 0.0;
            const double seen = std::max(body, rim);
            row += outline ? fmt::format(" {:4.1f}/{:4.1f}", body, rim)
                           : fmt::format(" {:10.1f}", seen);
            EXPECT_GE(seen, threshold) << title << ": " << pair.what << " with "
                                       << ColourVision::Name(vision) << " vision";
        }
        std::printf("%s\n", row.c_str());
    }
}

TEST(ColourBlindPaletteTest, TheSimulationAndTheDifferenceAreThePublishedOnes) {
    // Pairs 1, 7 and 17 of the test data of Sharma, Wu and Dalal (2005).
    EXPECT_NEAR(ColourVision::DeltaE2000({50.0, 2.6772, -79.7751}, {50.0, 0.0, -82.7485}), 2.0425,
                1e-4);
    EXPECT_NEAR(ColourVision::DeltaE2000({50.0, 0.0, 0.0}, {50.0, -1.0, 2.0}), 2.3669, 1e-4);
    EXPECT_NEAR(ColourVision::DeltaE2000({50.0, 2.5, 0.0}, {73.0, 25.0, -18.0}), 27.1492, 1e-4);
    // A protanope and a deuteranope see red and green as one hue, a tritanope blue and green;
    // white stays white, as each matrix's rows sum to 1.
    const Color red(0.8f, 0.2f, 0.2f), green(0.2f, 0.55f, 0.2f), blue(0.2f, 0.3f, 0.8f);
    for (const Vision vision : ColourVision::kAll) {
        const Color white = ColourVision::Simulate(Color(1.0f, 1.0f, 1.0f), vision);
        EXPECT_NEAR(white.r + white.g + white.b, 3.0f, 1e-3f) << ColourVision::Name(vision);
    }
    EXPECT_GT(Difference(red, green, Vision::Normal),
              2.0 * Difference(red, green, Vision::Deuteranopia));
    EXPECT_GT(Difference(red, green, Vision::Normal),
              2.0 * Difference(red, green, Vision::Protanopia));
    EXPECT_LT(Difference(blue, green, Vision::Tritanopia), Difference(blue, green, Vision::Normal));
}

TEST(ColourBlindPaletteTest, ZombiesStandOutFromEveryGroundTheyWalkOn) {
    const Color outline = LookColours::kZombieOutline;
    for (const ZonePalette& p : ShippedPalettes()) {
        std::vector<Pair> pairs;
        for (std::size_t z = 0; z < p.zombies.size(); ++z) {
            const std::string zombie = fmt::format("zombie of wave {}", z + 1);
            pairs.push_back({zombie + " / field", p.zombies[z], p.field});
            pairs.push_back({zombie + " / territory", p.zombies[z], p.territory});
            for (std::size_t w = 0; w < p.tiles.size(); ++w) {
                pairs.push_back(
                    {fmt::format("{} / ring {}", zombie, w + 1), p.zombies[z], p.tiles[w]});
                pairs.push_back(
                    {fmt::format("{} / border {}", zombie, w + 1), p.zombies[z], p.borderTiles[w]});
            }
        }
        CheckPairs(p.name + ": zombies (body/outline) on the ground", pairs, kFigure, &outline);
    }
}

TEST(ColourBlindPaletteTest, EnemyGroundPartsFromTheTerritoryAndRingsFromTheirNeighbours) {
    for (const ZonePalette& p : ShippedPalettes()) {
        std::vector<Pair> ground;
        for (std::size_t w = 0; w < p.tiles.size(); ++w) {
            ground.push_back({fmt::format("ring {} / territory", w + 1), p.tiles[w], p.territory});
            ground.push_back(
                {fmt::format("border {} / territory", w + 1), p.borderTiles[w], p.territory});
        }
        CheckPairs(p.name + ": enemy ground and territory", ground, kAreas);
        // Only rings of neighbouring waves lie side by side. A border cell carries its mark
        // besides its colour, so its ring is told from the next one by shape too.
        std::vector<Pair> rings;
        for (std::size_t w = 0; w + 1 < p.tiles.size(); ++w)
            rings.push_back(
                {fmt::format("ring {} / ring {}", w + 1, w + 2), p.tiles[w], p.tiles[w + 1]});
        CheckPairs(p.name + ": the wave tints of neighbouring rings", rings, kAreas);
    }
}

}  // namespace
}  // namespace rr
