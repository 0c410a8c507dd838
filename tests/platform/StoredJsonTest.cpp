#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/CapturingLog.h"
#include "engine/MemoryKeyValueStore.h"
#include "platform/StoredJson.h"

namespace rr {
namespace {

struct Train {
    std::vector<std::int32_t> carriages;
    float t = 0.5f;
};

void from_json(const Json& j, Train& r) {
    r.carriages = ReadList<std::int32_t>(j, "carrages");
    ReadMemberInto(j, "t", r.t);
}

class StoredJsonTest : public ::testing::Test {
  protected:
    MemoryKeyValueStore store;
    CapturingLog log;
};

TEST_F(StoredJsonTest, AMissingKeyLoadsAsNothingWithoutComplaint) {
    EXPECT_EQ(StoredJson::Load(store, "missing", log), std::nullopt);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_TRUE(store.Keys().empty());
}

// The game removes a key it has nothing for and never writes these texts, so each is
// damage: one line naming the key, the text kept aside, the slot read as absent.
TEST_F(StoredJsonTest, EmptyBlankAndNullTextsAreCorrupt) {
    const std::pair<const char*, const char*> cases[] = {
        {"empty", ""}, {"blank", " \n\t"}, {"null", "null"}, {"spacedNull", " null "}};
    for (const auto& [key, text] : cases) {
        SCOPED_TRACE(key);
        store.SetString(key, text);
        log.Clear();
        EXPECT_EQ(StoredJson::Load(store, key, log), std::nullopt);
        ASSERT_EQ(log.ErrorCount(), 1u);
        EXPECT_NE(log.lines.back().text.find(std::string("\"") + key + "\""), std::string::npos);
        EXPECT_EQ(store.GetString(std::string(key) + ".corrupt", "missing"), text);
    }
}

// A value of the wrong kind is corrupt like a text that does not parse: "Level" stored
// as the text "3" must not read as level 0 without a word.
TEST_F(StoredJsonTest, ValuesOfTheWrongKindOrRangeAreCorrupt) {
    store.SetInt("TrainData", 4);
    store.SetString("Level", "3");
    store.SetInt("Wave", -1);
    store.SetInt("Tutor", 2);
    EXPECT_EQ(StoredJson::Load(store, "TrainData", log), std::nullopt);
    EXPECT_EQ(StoredJson::LoadInt(store, "Level", log, 0, 100), std::nullopt);
    EXPECT_EQ(StoredJson::LoadInt(store, "Wave", log, 0, 100), std::nullopt);
    EXPECT_EQ(StoredJson::LoadInt(store, "Tutor", log, 0, 100), 2);
    EXPECT_EQ(StoredJson::LoadInt(store, "missing", log, 0, 100), std::nullopt);
    ASSERT_EQ(log.ErrorCount(), 3u);
    EXPECT_EQ(log.lines[0].text,
              "Stored value \"TrainData\" cannot be read (it is not a text); kept a copy under "
              "\"TrainData.corrupt\"");
    EXPECT_EQ(log.lines[1].text,
              "Stored value \"Level\" cannot be read (it is the text \"3\", expected a whole "
              "number); kept a copy under \"Level.corrupt\"");
    EXPECT_NE(log.lines[2].text.find("it is -1, expected a whole number from 0 to 100"),
              std::string::npos);
    // Each copy keeps the value's own kind.
    EXPECT_EQ(store.KindOf("TrainData.corrupt"), StoredKind::Integer);
    EXPECT_EQ(store.GetInt("TrainData.corrupt"), 4);
    EXPECT_EQ(store.GetString("Level.corrupt"), "3");
    EXPECT_EQ(store.GetInt("Wave.corrupt"), -1);
}

// Copies never overwrite an older one: the newest three are kept, and the same value
// found again on a later start is not copied twice.
TEST_F(StoredJsonTest, CorruptCopiesRotateAndKeepTheLastThree) {
    for (const char* text : {"{1", "{2", "{2", "{3", "{4"}) {
        store.SetString("EnemiesData", text);
        EXPECT_EQ(StoredJson::Load(store, "EnemiesData", log), std::nullopt);
    }
    EXPECT_EQ(log.ErrorCount(), 5u);
    EXPECT_EQ(store.GetString("EnemiesData.corrupt"), "{4");
    EXPECT_EQ(store.GetString("EnemiesData.corrupt.1"), "{3");
    EXPECT_EQ(store.GetString("EnemiesData.corrupt.2"), "{2");
    EXPECT_FALSE(store.HasKey("EnemiesData.corrupt.3"));
    EXPECT_EQ(StoredJson::CopyKey("EnemiesData", 2), "EnemiesData.corrupt.2");
}

TEST_F(StoredJsonTest, GoodTextLoadsAsItsJson) {
    store.SetString("currency", R"({"Gold":12})");
    store.SetString("list", "[1,2]");
    EXPECT_EQ(StoredJson::Load(store, "currency", log), Json({{"Gold", 12}}));
    EXPECT_EQ(StoredJson::Load(store, "list", log, StoredJson::Kind::Array), Json({1, 2}));
    EXPECT_EQ(StoredJson::Load(store, "list", log, StoredJson::Kind::Any), Json({1, 2}));
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(StoredJsonTest, CorruptTextIsLoggedCopiedAndTreatedAsAbsent) {
    struct Case {
        const char* text;
        StoredJson::Kind kind;
    };
    const Case cases[] = {
        {R"({"Gold":12)", StoredJson::Kind::Object},     // cut off mid-write
        {"\xff\xfe{}", StoredJson::Kind::Object},        // not text at all
        {R"({"a":1} trailing)", StoredJson::Kind::Any},  // more after the value
        {"[1,2]", StoredJson::Kind::Object},             // the wrong kind
        {"42", StoredJson::Kind::Array},
    };
    for (const Case& c : cases) {
        log.Clear();
        store.SetString("UpgradeData", c.text);
        EXPECT_EQ(StoredJson::Load(store, "UpgradeData", log, c.kind), std::nullopt) << c.text;
        ASSERT_EQ(log.lines.size(), 1u) << c.text;
        EXPECT_TRUE(log.lines[0].error);
        EXPECT_NE(log.lines[0].text.find("\"UpgradeData\""), std::string::npos)
            << log.lines[0].text;
        EXPECT_NE(log.lines[0].text.find("\"UpgradeData.corrupt\""), std::string::npos);
        EXPECT_EQ(store.GetString("UpgradeData.corrupt"), c.text);
        // The original stays until the next save replaces it.
        EXPECT_EQ(store.GetString("UpgradeData"), c.text);
    }
}

TEST_F(StoredJsonTest, RecordLoadKeepsDefaultsAndRejectsMisfits) {
    store.SetString("TrainData", R"({"carrages":[1,3],"unknown":true})");
    const std::optional<Train> train = StoredJson::LoadRecord<Train>(store, "TrainData", log);
    ASSERT_TRUE(train.has_value());
    EXPECT_EQ(train->carriages, (std::vector<std::int32_t>{1, 3}));
    EXPECT_EQ(train->t, 0.5f);
    EXPECT_TRUE(log.lines.empty());

    store.SetString("TrainData", R"({"carrages":"three"})");
    EXPECT_EQ(StoredJson::LoadRecord<Train>(store, "TrainData", log), std::nullopt);
    EXPECT_EQ(log.ErrorCount(), 1u);
    EXPECT_EQ(store.GetString("TrainData.corrupt"), R"({"carrages":"three"})");
}

TEST_F(StoredJsonTest, SaveWritesCompactTextThatLoadsBack) {
    Json j = Json::object();
    j["z"] = 1;
    j["a"] = Json::array({Int2(3, 4)});
    StoredJson::Save(store, "slot", j);
    EXPECT_EQ(store.GetString("slot"), R"({"z":1,"a":[{"x":3,"y":4,"magnitude":5.0}]})");
    EXPECT_EQ(StoredJson::Load(store, "slot", log), j);

    // A stray byte in a string is replaced rather than failing the save.
    EXPECT_EQ(StoredJson::ToText(Json("ok\xff")), "\"ok\xEF\xBF\xBD\"");
}

}  // namespace
}  // namespace rr
