/*
 * Exercises the shared JSON rules through a small record that uses a list, a nested value, a float
 * and an enum-keyed map. The JSON library finds to_json and from_json by the record's type, so
 * Json(r) and get<Record>() run through them into the helpers. Reading tolerates missing and
 * unknown members but throws on a wrong kind or an unfit number, and such a number fault names its
 * member.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/Int2.h"
#include "platform/JsonRules.h"

namespace rr {
namespace {

enum class Stat : std::int32_t { Add = 0, Merge = 1, Speed = 2, Damage = 3 };
// Serves both directions, value to name and name to value. An enumerator without a row here would
// have no name to be written under.
constexpr EnumName<Stat> kStatNames[] = {
    {Stat::Add, "Add"}, {Stat::Merge, "Merge"}, {Stat::Speed, "Speed"}, {Stat::Damage, "Damage"}};

// A record in the shape of the save slots: a list, an Int2, a float and an
// enum-keyed map whose constructor fills every entry.
struct Record {
    std::vector<std::int32_t> carriages;
    Int2 trainPose;
    float t = 0.0f;
    // Reading changes only the stats named in the text, so starting with all four keeps a partial
    // text from leaving gaps.
    std::map<Stat, std::int32_t> stats{
        {Stat::Add, 0}, {Stat::Merge, 0}, {Stat::Speed, 0}, {Stat::Damage, 0}};
};

// Members are written in the order assigned here, and the tests compare the resulting text
// exactly.
void to_json(Json& j, const Record& r) {
    j = Json::object();
    // The key is spelled differently from the field. It must match the one in from_json, or a
    // written list would read back as empty.
    j["carrages"] = r.carriages;
    j["trainPose"] = r.trainPose;
    j["t"] = r.t;
    j["stats"] = EnumMapToJson(r.stats, kStatNames);
}

void from_json(const Json& j, Record& r) {
    r.carriages = ReadList<std::int32_t>(j, "carrages");
    // Leaves the pose as it was when the member is missing, whereas the list above becomes empty.
    ReadMemberInto(j, "trainPose", r.trainPose);
    // The fallback 0.5 differs from the field's initial 0.0, so a record read without "t" does not
    // equal a freshly constructed one.
    r.t = ReadMember(j, "t", 0.5f);
    // at() would throw on a missing key, hence the check. contains() is also false for an array,
    // so a text such as [1,2,3] has to be rejected by the reads above.
    if (j.contains("stats"))
        EnumMapFromJson(j.at("stats"), r.stats, kStatNames);
}

TEST(JsonRulesTest, Int2CarriesItsMagnitudeWhichReadingIgnores) {
    EXPECT_EQ(Json(Int2(3, 4)).dump(), R"({"x":3,"y":4,"magnitude":5.0})");
    EXPECT_EQ(Json::parse(R"({"x":3,"y":4,"magnitude":5.0})").get<Int2>(), Int2(3, 4));
    // Members may come in any order, and the false magnitude of 99.0 has no effect.
    EXPECT_EQ(Json::parse(R"({"magnitude":99.0,"y":-4,"x":-3})").get<Int2>(), Int2(-3, -4));

    struct Case {
        Int2 v;
        float magnitude;
    };
    const Case cases[] = {{{0, 0}, 0.0f},
                          {{-3, 4}, 5.0f},
                          {{1, 1}, 1.41421356f},
                          {{0, -7}, 7.0f},
                          {{46341, 46341}, 65536.07f}};
    // The last case squares past the 32-bit range, so the length must not be taken in ints.
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(c.v.magnitude(), c.magnitude) << c.v.x;
}

TEST(JsonRulesTest, VectorsAreObjectsOfFloats) {
    EXPECT_EQ(Json(Vec2(1.5f, -2.0f)).dump(), R"({"x":1.5,"y":-2.0})");
    EXPECT_EQ(Json(Vec3(0.25f, 0.0f, 3.0f)).dump(), R"({"x":0.25,"y":0.0,"z":3.0})");
    EXPECT_EQ(Json::parse(R"({"z":3,"x":0.25,"y":1,"w":9})").get<Vec3>(), Vec3(0.25f, 1.0f, 3.0f));
}

TEST(JsonRulesTest, RecordWritesInOrderAndReadsTolerantly) {
    Record r;
    r.carriages = {2, 0, 5};
    r.trainPose = {3, 4};
    r.t = 0.25f;
    r.stats[Stat::Speed] = 7;
    EXPECT_EQ(Json(r).dump(),
              R"({"carrages":[2,0,5],"trainPose":{"x":3,"y":4,"magnitude":5.0},"t":0.25,)"
              R"("stats":{"Add":0,"Merge":0,"Speed":7,"Damage":0}})");

    // Unknown members and names are ignored; missing lists are empty; missing map
    // entries and members keep what the constructor or the fallback gives.
    const Record back = Json::parse(R"({"extra":{"deep":[1]},"stats":{"Damage":4,"Teleport":9},)"
                                    R"("trainPose":{"x":-1,"y":2}})")
                            .get<Record>();
    EXPECT_TRUE(back.carriages.empty());
    EXPECT_EQ(back.trainPose, Int2(-1, 2));
    EXPECT_EQ(back.t, 0.5f);
    EXPECT_EQ(back.stats,
              (std::map<Stat, std::int32_t>{
                  {Stat::Add, 0}, {Stat::Merge, 0}, {Stat::Speed, 0}, {Stat::Damage, 4}}));

    EXPECT_EQ(Json(r).get<Record>().stats, r.stats);
}

TEST(JsonRulesTest, WrongKindsThrowInsteadOfReadingAsDefaults) {
    const char* damaged[] = {
        R"({"carrages":{"a":1}})",  // a list that is not an array
        R"({"carrages":["x"]})",    // elements of the wrong kind
        R"({"t":"fast"})",         R"({"trainPose":[3,4]})", R"({"stats":[1,2]})", R"([1,2,3])",
    };
    for (const char* text : damaged) {
        // Accepts any exception type, so this test requires only that damaged text is never read
        // as a default.
        EXPECT_ANY_THROW(Json::parse(text).get<Record>()) << text;
    }
}

// Numbers the parser would wrap or convert with undefined results are faults that
// name the member, down through the records and lists that hold it.
TEST(JsonRulesTest, NumbersOutsideTheirTypeAreFaultsNamingTheMember) {
    struct Case {
        const char* text;
        const char* member;
    };
    // Wrapping would hide some of these: 4294967297 is 2^32 + 1 and would become a plausible 1,
    // and 18446744073709551615 would become -1. A bad coordinate is reported as "trainPose", not
    // as its x. "Speed" stands without "stats." because from_json adds no outer name.
    const Case cases[] = {
        {R"({"carrages":[1,4294967297]})", "carrages[1]"},
        {R"({"carrages":[1,-2147483649]})", "carrages[1]"},
        {R"({"carrages":[0,1.5]})", "carrages[1]"},
        {R"({"carrages":[18446744073709551615]})", "carrages[0]"},
        {R"({"t":1e300})", "t"},
        {R"({"t":true})", "t"},
        {R"({"trainPose":{"x":1e300,"y":0}})", "trainPose"},
        {R"({"trainPose":{"x":2.5,"y":0}})", "trainPose"},
        {R"({"stats":{"Speed":1e10}})", "Speed"},
    };
    for (const auto& c : cases) {
        try {
            Json::parse(c.text).get<Record>();
            // Reached only if the read succeeded. The failure is not fatal, so the remaining cases
            // still run.
            ADD_FAILURE() << c.text << " was read";
        } catch (const JsonShapeError& e) {
            EXPECT_EQ(e.member, c.member) << c.text << ": " << e.what();
        }
    }
}

TEST(JsonRulesTest, RangedMembersAndNestedPaths) {
    const Json j = Json::parse(R"({"level":41,"rails":[{"index":{"x":1,"y":2}},{"index":3}]})");
    // Both ends of the range are allowed: 41 passes with an upper limit of 41 and fails below with
    // 40.
    EXPECT_EQ(ReadMemberInRange<std::int32_t>(j, "level", 0, 0, 41), 41);
    // A missing member gives the fallback, here 7.
    EXPECT_EQ(ReadMemberInRange<std::int32_t>(j, "missing", 7, 0, 41), 7);
    try {
        ReadMemberInRange<std::int32_t>(j, "level", 0, 0, 40);
        ADD_FAILURE() << "41 was read as an upgrade level";
    } catch (const JsonShapeError& e) {
        EXPECT_STREQ(e.what(), "member \"level\" is 41, expected 0 to 40");
    }
    const JsonShapeError inner("index", "must be an object");
    // Within puts the outer name in front, so calls go from the innermost level outwards: "index",
    // then "rails[1].index", then the full path.
    EXPECT_EQ(inner.Within("rails[1]").Within("CellsData").member, "CellsData.rails[1].index");
}

TEST(JsonRulesTest, EnumNamesBothWays) {
    EXPECT_EQ(EnumToName(Stat::Merge, kStatNames), "Merge");
    // A value without a row gives no name, so callers must handle the empty result.
    EXPECT_EQ(EnumToName(static_cast<Stat>(42), kStatNames), std::nullopt);
    EXPECT_EQ(EnumFromName<Stat>("Damage", kStatNames), Stat::Damage);
    // Names are matched by exact case.
    EXPECT_EQ(EnumFromName<Stat>("damage", kStatNames), std::nullopt);
}

}  // namespace
}  // namespace rr
