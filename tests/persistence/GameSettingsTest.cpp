/*
 * Checks how the player's settings are read from one JSON text, written back on a change and found
 * by the next run. The constructor reads the text; if it has to refuse it, the settings take their
 * defaults, one error is logged and the text is kept under a second key. A setter that changes
 * something writes the whole text at once. Sound and vibration are in it each time, drive and text
 * size only when they differ from the default, and reduced motion only once the player has chosen.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/CapturingLog.h"
#include "engine/MemoryKeyValueStore.h"
#include "persistence/GameSettings.h"

namespace rr {
namespace {

TEST(GameSettingsTest, StoredTextsAreReadWithTheStoredJsonRules) {
    struct Case {
        const char* name;
        // No value means that the key is absent, which is a first run; an empty text is a stored
        // one and counts as damage.
        std::optional<std::string> stored;
        bool sound;
        bool vibration;
        bool corrupt;
        // Rows that stop before these two members expect holding and normal text.
        bool tap = false;
        bool large = false;
    };
    // After the text, a row gives sound, vibration, corrupt, tap and large. Sound and vibration
    // are on by default, so a refused row expects true for both: {"vibration":0} does not turn
    // vibration off, because a number is not taken for a switch.
    const Case cases[] = {
        {"a first run", std::nullopt, true, true, false},
        {"an empty text", "", true, true, true},
        {"null", "null", true, true, true},
        {"both off", R"({"sound":false,"vibration":false})", false, false, false},
        {"a missing member keeps its default", R"({"sound":false})", false, true, false},
        {"unknown members are ignored", R"({"vibration":false,"volume":3})", true, false, false},
        {"a text cut short", R"({"sound":fal)", true, true, true},
        {"a switch that is not true or false", R"({"sound":"no"})", true, true, true},
        {"a number for a switch", R"({"vibration":0})", true, true, true},
        {"not an object", R"([true,false])", true, true, true},
        {"a save from before the drive switch holds", R"({"sound":true,"vibration":true})", true,
         true, false, false},
        {"tap to drive", R"({"sound":true,"vibration":false,"drive":"tap"})", true, false, false,
         true},
        {"hold to drive", R"({"drive":"hold"})", true, true, false, false},
        {"a drive of no known kind", R"({"drive":"toggle"})", true, true, true, false},
        {"a drive spelt in capitals", R"({"drive":"TAP"})", true, true, true, false},
        {"a drive that is not a text", R"({"drive":true})", true, true, true, false},
        {"large text", R"({"sound":true,"vibration":true,"textSize":"large"})", true, true, false,
         false, true},
        {"normal text", R"({"textSize":"normal","sound":false})", false, true, false},
        {"a text size of another name", R"({"textSize":"huge"})", true, true, true},
        {"a text size that is not a text", R"({"textSize":2})", true, true, true},
        {"tap to drive with large text", R"({"drive":"tap","textSize":"large"})", true, true, false,
         true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryKeyValueStore store;
        if (c.stored)
            store.SetString(GameSettings::kKey, *c.stored);
        CapturingLog log;
        GameSettings settings(store, log);
        EXPECT_EQ(settings.SoundOn().Value(), c.sound);
        EXPECT_EQ(settings.VibrationOn().Value(), c.vibration);
        EXPECT_EQ(settings.TapToDrive().Value(), c.tap);
        EXPECT_EQ(settings.LargeText().Value(), c.large);
        // One error line that names the key, and the text kept under the corrupt key.
        ASSERT_EQ(log.ErrorCount(), c.corrupt ? 1u : 0u);
        EXPECT_EQ(store.HasKey("Settings.corrupt"), c.corrupt);
        if (c.corrupt) {
            // With its closing quote the name cannot be matched by "Settings.corrupt", so the line
            // has to name the key that was read.
            EXPECT_NE(log.lines.front().text.find("\"Settings\""), std::string::npos);
            // Each corrupt row has a stored text, so the optional holds a value here.
            EXPECT_EQ(store.GetString("Settings.corrupt"), *c.stored);
        }
    }
}

TEST(GameSettingsTest, ASwitchIsStoredAtOnceAndReadBackByTheNextRun) {
    MemoryKeyValueStore store;
    CapturingLog log;
    {
        GameSettings settings(store, log);
        int soundChanges = 0;
        Subscription s = settings.SoundOn().Subscribe([&](bool) { ++soundChanges; });
        settings.SetSound(false);
        // Only sound was changed, yet vibration is written too, with the value it has.
        EXPECT_EQ(store.GetString("Settings"), R"({"sound":false,"vibration":true})");
        settings.SetVibration(false);
        EXPECT_EQ(store.GetString("Settings"), R"({"sound":false,"vibration":false})");
        // Tapping is written as "drive"; holding, the default, leaves the member out again.
        settings.SetTapToDrive(true);
        EXPECT_EQ(store.GetString("Settings"),
                  R"({"sound":false,"vibration":false,"drive":"tap"})");
        settings.SetTapToDrive(false);
        EXPECT_EQ(store.GetString("Settings"), R"({"sound":false,"vibration":false})");
        // Set once more after going back to holding, so that the next run has something other than
        // the default to read.
        settings.SetTapToDrive(true);
        settings.SetLargeText(true);
        // Written only while large, so a save of normal text stays as it was before.
        EXPECT_EQ(store.GetString("Settings"),
                  R"({"sound":false,"vibration":false,"drive":"tap","textSize":"large"})");
        // Setting a switch to what it is already neither notifies nor writes.
        store.SetString("Settings", "untouched");
        // A second write of the same values would look like no write at all, so the text was
        // replaced by a marker that a write would remove.
        settings.SetSound(false);
        EXPECT_EQ(store.GetString("Settings"), "untouched");
        // One call comes from subscribing, with the value of that moment, and one from the change
        // to false; the repeated SetSound(false) adds none.
        EXPECT_EQ(soundChanges, 2);
        // A real change writes the whole text over the marker. The next run depends on this, since
        // the marker is not JSON and would be refused.
        settings.SetVibration(true);
    }
    GameSettings next(store, log);
    EXPECT_FALSE(next.SoundOn().Value());
    EXPECT_TRUE(next.VibrationOn().Value());
    EXPECT_TRUE(next.TapToDrive().Value());
    EXPECT_TRUE(next.LargeText().Value());
    EXPECT_EQ(log.ErrorCount(), 0u);
}

TEST(GameSettingsTest, ReducedMotionFollowsTheSystemUntilThePlayerChooses) {
    struct Case {
        const char* name;
        std::optional<std::string> stored;
        // The system's preference, given to the constructor; it decides only while the stored text
        // holds no choice.
        bool systemAsks;
        bool reduced;
        bool corrupt;
    };
    // Both rows with a choice set it against the system: on with a system that does not ask gives
    // true, and off with one that asks gives false. In the two refused rows the switch follows the
    // system again, so the number 1 gives true only because the system asks.
    const Case cases[] = {
        {"a first run", std::nullopt, false, false, false},
        {"a first run where the system asks for less motion", std::nullopt, true, true, false},
        {"a save from before the switch", R"({"sound":true,"vibration":true})", true, true, false},
        {"on", R"({"sound":true,"vibration":true,"reducedMotion":true})", false, true, false},
        {"the player's off outweighs the system",
         R"({"sound":true,"vibration":true,"reducedMotion":false})", true, false, false},
        {"null is absent", R"({"reducedMotion":null})", true, true, false},
        {"a word for the switch", R"({"reducedMotion":"yes"})", false, false, true},
        {"a number for the switch", R"({"reducedMotion":1})", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryKeyValueStore store;
        if (c.stored)
            store.SetString(GameSettings::kKey, *c.stored);
        CapturingLog log;
        GameSettings settings(store, log, c.systemAsks);
        EXPECT_EQ(settings.ReducedMotion().Value(), c.reduced);
        EXPECT_EQ(log.ErrorCount(), c.corrupt ? 1u : 0u);
        EXPECT_EQ(store.HasKey("Settings.corrupt"), c.corrupt);
    }
}

TEST(GameSettingsTest, TheReducedMotionChoiceIsStoredOnlyOnceMade) {
    MemoryKeyValueStore store;
    CapturingLog log;
    {
        // The system asks for less motion, so the switch is on before the player has touched it.
        GameSettings settings(store, log, true);
        // Changes another switch to force a write, which would reveal the system's preference in
        // the text.
        settings.SetSound(false);
        EXPECT_EQ(store.GetString("Settings"), R"({"sound":false,"vibration":true})")
            << "the system's preference is not written as the player's";
        // Choosing what the system asks for is still a choice, kept if the system changes.
        settings.SetReducedMotion(true);
        // The switch was on already, yet this call writes. Sound skips a call that changes
        // nothing, but here the call itself turns a followed preference into a choice.
        EXPECT_EQ(store.GetString("Settings"),
                  R"({"sound":false,"vibration":true,"reducedMotion":true})");
    }
    // The system no longer asks, so a switch that is on can only come from the stored choice.
    GameSettings next(store, log, false);
    EXPECT_TRUE(next.ReducedMotion().Value());
    next.SetReducedMotion(false);
    // Off is written as false and not left out, because an absent member would hand the switch
    // back to the system.
    EXPECT_EQ(store.GetString("Settings"),
              R"({"sound":false,"vibration":true,"reducedMotion":false})");
    EXPECT_EQ(log.ErrorCount(), 0u);
}

}  // namespace
}  // namespace rr
