#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/MemoryKeyValueStore.h"
#include "engine/PassThroughKeyValueStore.h"
#include "support/RecordingStore.h"

namespace rr {
namespace {

// The player's save as a replay finds it: a game in progress with records and settings.
void FillSave(IKeyValueStore& save) {
    save.SetInt("Level", 4);
    save.SetInt("Wave", 2);
    save.SetString("currency", "{\"Gold\":900}");
    save.SetString("Records", "{\"v\":1}");
    save.SetString("Settings", "{\"sound\":false}");
}

TEST(PassThroughKeyValueStoreTest, OnlyThePassedKeysReachTheOtherStore) {
    MemoryKeyValueStore save;
    FillSave(save);
    PassThroughKeyValueStore replay(save, {"Records"});
    replay.CopyFrom(save, {"Settings", "Records", "Missing"});

    // Copied keys and passed keys read as the save has them; the game's own keys start empty.
    EXPECT_EQ(replay.GetString("Settings"), "{\"sound\":false}");
    EXPECT_EQ(replay.GetString("Records"), "{\"v\":1}");
    EXPECT_FALSE(replay.HasKey("Level"));
    EXPECT_FALSE(replay.HasKey("Missing"));
    EXPECT_EQ(replay.Keys(), (std::vector<std::string>{"Records", "Settings"}));

    EXPECT_TRUE(replay.Transaction([&] {
        replay.SetInt("Level", 0);
        replay.SetInt("Wave", 7);
        replay.SetString("currency", "{\"Gold\":3}");
        replay.SetString("Settings", "{\"sound\":true}");
        replay.SetString("Records", "{\"v\":2}");
    }));
    replay.DeleteKey("Wave");

    EXPECT_EQ(save.GetInt("Level"), 4);
    EXPECT_EQ(save.GetInt("Wave"), 2);
    EXPECT_EQ(save.GetString("currency"), "{\"Gold\":900}");
    EXPECT_EQ(save.GetString("Settings"), "{\"sound\":false}");
    EXPECT_EQ(save.GetString("Records"), "{\"v\":2}");
    EXPECT_EQ(replay.GetInt("Level", -1), 0);
    EXPECT_EQ(replay.Keys(),
              (std::vector<std::string>{"Level", "Records", "Settings", "currency"}));

    // A record deleted in the replay is deleted from the save, as the game asked.
    replay.DeleteKey("Records");
    EXPECT_FALSE(save.HasKey("Records"));
}

// A save of the replay writes its own keys and the records together: when the player's store
// refuses the commit, or the save throws, neither side keeps anything of it.
TEST(PassThroughKeyValueStoreTest, AFailedTransactionKeepsNothingOnEitherSide) {
    RecordingStore save;
    FillSave(save);
    PassThroughKeyValueStore replay(save, {"Records"});
    replay.SetInt("Level", 1);

    save.refuseCommits = true;
    EXPECT_FALSE(replay.Transaction([&] {
        replay.SetInt("Level", 2);
        replay.SetString("Records", "{\"v\":3}");
    }));
    EXPECT_EQ(replay.GetInt("Level"), 1);
    EXPECT_EQ(save.inner.GetString("Records"), "{\"v\":1}");

    save.refuseCommits = false;
    EXPECT_THROW(replay.Transaction([&] {
        replay.SetInt("Level", 5);
        replay.SetString("Records", "{\"v\":4}");
        throw std::runtime_error("killed mid-save");
    }),
                 std::runtime_error);
    EXPECT_EQ(replay.GetInt("Level"), 1);
    EXPECT_EQ(save.inner.GetString("Records"), "{\"v\":1}");
}

}  // namespace
}  // namespace rr
