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
    MemoryKeyValueStore store_;
    CapturingLog log_;
};

TEST_F(StoredJsonTest, AMissingKeyLoadsAsNothingWithoutComplaint) {
    EXPECT_EQ(StoredJson::Load(store_, "missing", log_), std::nullopt);
    EXPECT_TRUE(log_.lines.empty());
    EXPECT_TRUE(store_.Keys().empty());
}

// The game removes a key it has nothing for and never writes these texts, so each is
// damage: one line naming the key, the text kept aside, the slot read as absent.
TEST_F(StoredJsonTest, EmptyBlankAndNullTextsAreCorrupt) {
    const std::pair<const char*, const char*> cases[] = {
        {"empty", ""}, {"blank", " \n\t"}, {"null", "null"}, {"spacedNull", " null "}};
    for (const auto& [key, text] : cases) {
        SCOPED_TRACE(key);
        store_.SetString(key, text);
        log_.Clear();
        EXPECT_EQ(StoredJson::Load(store_, key, log_), std::nullopt);
        ASSERT_EQ(log_.ErrorCount(), 1u);
        EXPECT_NE(log_.lines.back().text.find(std::string("\"") + key + "\""), std::string::npos);
        EXPECT_EQ(store_.GetString(std::string(key) + ".corrupt", "missing"), text);
    }
}

// A value of the wrong kind is corrupt like a text that does not parse: "Level" stored
// as the text "3" must not read as level 0 without a word.
TEST_F(StoredJsonTest, ValuesOfTheWrongKindOrRangeAreCorrupt) {
    store_.SetInt("TrainData", 4);
    store_.SetString("Level", "3");
    store_.SetInt("Wave", -1);
    store_.SetInt("Tutor", 2);
    EXPECT_EQ(StoredJson::Load(store_, "TrainData", log_), std::nullopt);
    EXPECT_EQ(StoredJson::LoadInt(store_, "Level", log_, 0, 100), std::nullopt);
    EXPECT_EQ(StoredJson::LoadInt(store_, "Wave", log_, 0, 100), std::nullopt);
    EXPECT_EQ(StoredJson::LoadInt(store_, "Tutor", log_, 0, 100), 2);
    EXPECT_EQ(StoredJson::LoadInt(store_, "missing", log_, 0, 100), std::nullopt);
    ASSERT_EQ(log_.ErrorCount(), 3u);
    EXPECT_EQ(log_.lines[0].text,
              "Stored value \"TrainData\" cannot be read (it is not a text); kept a copy under "
              "\"TrainData.corrupt\"");
    EXPECT_EQ(log_.lines[1].text,
              "Stored value \"Level\" cannot be read (it is the text \"3\", expected a whole "
              "number); kept a copy under \"Level.corrupt\"");
    EXPECT_NE(log_.lines[2].text.find("it is -1, expected a whole number from 0 to 100"),
              std::string::npos);
    // Each copy keeps the value's own kind.
    EXPECT_EQ(store_.KindOf("TrainData.corrupt"), StoredKind::Integer);
    EXPECT_EQ(store_.GetInt("TrainData.corrupt"), 4);
    EXPECT_EQ(store_.GetString("Level.corrupt"), "3");
    EXPECT_EQ(store_.GetInt("Wave.corrupt"), -1);
}

// Copies never overwrite an older one: the newest three are kept, and the same value
// found again on a later start is not copied twice.
TEST_F(StoredJsonTest, CorruptCopiesRotateAndKeepTheLastThree) {
    for (const char* text : {"{1", "{2", "{2", "{3", "{4"}) {
        store_.SetString("EnemiesData", text);
        EXPECT_EQ(StoredJson::Load(store_, "EnemiesData", log_), std::nullopt);
    }
    EXPECT_EQ(log_.ErrorCount(), 5u);
    EXPECT_EQ(store_.GetString("EnemiesData.corrupt"), "{4");
    EXPECT_EQ(store_.GetString("EnemiesData.corrupt.1"), "{3");
    EXPECT_EQ(store_.GetString("EnemiesData.corrupt.2"), "{2");
    EXPECT_FALSE(store_.HasKey("EnemiesData.corrupt.3"));
    EXPECT_EQ(StoredJson::CopyKey("EnemiesData", 2), "EnemiesData.corrupt.2");
}

TEST_F(StoredJsonTest, GoodTextLoadsAsItsJson) {
    store_.SetString("currency", R"({"Gold":12})");
    store_.SetString("list", "[1,2]");
    EXPECT_EQ(StoredJson::Load(store_, "currency", log_), Json({{"Gold", 12}}));
    EXPECT_EQ(StoredJson::Load(store_, "list", log_, StoredJson::Kind::Array), Json({1, 2}));
    EXPECT_EQ(StoredJson::Load(store_, "list", log_, StoredJson::Kind::Any), Json({1, 2}));
    EXPECT_TRUE(log_.lines.empty());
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
        log_.Clear();
        store_.SetString("UpgradeData", c.text);
        EXPECT_EQ(StoredJson::Load(store_, "UpgradeData", log_, c.kind), std::nullopt) << c.text;
        ASSERT_EQ(log_.lines.size(), 1u) << c.text;
        EXPECT_TRUE(log_.lines[0].error);
        EXPECT_NE(log_.lines[0].text.find("\"UpgradeData\""), std::string::npos)
            << log_.lines[0].text;
        EXPECT_NE(log_.lines[0].text.find("\"UpgradeData.corrupt\""), std::string::npos);
        EXPECT_EQ(store_.GetString("UpgradeData.corrupt"), c.text);
        // The original stays until the next save replaces it.
        EXPECT_EQ(store_.GetString("UpgradeData"), c.text);
    }
}

TEST_F(StoredJsonTest, RecordLoadKeepsDefaultsAndRejectsMisfits) {
    store_.SetString("TrainData", R"({"carrages":[1,3],"unknown":true})");
    const std::optional<Train> train = StoredJson::LoadRecord<Train>(store_, "TrainData", log_);
    ASSERT_TRUE(train.has_value());
    EXPECT_EQ(train->carriages, (std::vector<std::int32_t>{1, 3}));
    EXPECT_EQ(train->t, 0.5f);
    EXPECT_TRUE(log_.lines.empty());

    store_.SetString("TrainData", R"({"carrages":"three"})");
    EXPECT_EQ(StoredJson::LoadRecord<Train>(store_, "TrainData", log_), std::nullopt);
    EXPECT_EQ(log_.ErrorCount(), 1u);
    EXPECT_EQ(store_.GetString("TrainData.corrupt"), R"({"carrages":"three"})");
}

TEST_F(StoredJsonTest, SaveWritesCompactTextThatLoadsBack) {
    Json j = Json::object();
    j["z"] = 1;
    j["a"] = Json::array({Int2(3, 4)});
    StoredJson::Save(store_, "slot", j);
    EXPECT_EQ(store_.GetString("slot"), R"({"z":1,"a":[{"x":3,"y":4,"magnitude":5.0}]})");
    EXPECT_EQ(StoredJson::Load(store_, "slot", log_), j);

    // A stray byte in a string is replaced rather than failing the save.
    EXPECT_EQ(StoredJson::ToText(Json("ok\xff")), "\"ok\xEF\xBF\xBD\"");
}

}  // namespace
}  // namespace rr
