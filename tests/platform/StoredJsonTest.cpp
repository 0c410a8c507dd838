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
    std::vector<std::int32_t> carrages;
    float t = 0.5f;
};

void from_json(const Json& j, Train& r) {
    r.carrages = ReadList<std::int32_t>(j, "carrages");
    ReadMemberInto(j, "t", r.t);
}

class StoredJsonTest : public ::testing::Test {
  protected:
    MemoryKeyValueStore store;
    CapturingLog log;
};

TEST_F(StoredJsonTest, AbsentTextsLoadAsNothingWithoutComplaint) {
    store.SetString("empty", "");
    store.SetString("blank", " \n\t");
    store.SetString("null", "null");
    store.SetInt("number slot", 4);
    for (const char* key : {"missing", "empty", "blank", "null", "number slot"}) {
        EXPECT_EQ(StoredJson::Load(store, key, log), std::nullopt) << key;
    }
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"blank", "empty", "null", "number slot"}));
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
    EXPECT_EQ(train->carrages, (std::vector<std::int32_t>{1, 3}));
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
