/*
 * Tests a table-driven way of storing records as JSON text. Each sample record has a StoredMembers
 * table, and its to_json and from_json hooks only pass on to RecordToJson and ReadRecord, so
 * names, defaults, bounds and versions come from the table alone. Text enters through Json::parse
 * and get, and leaves either through AppendRecord or through a Json value, and the two outputs
 * must match. A text that breaks a rule raises JsonShapeError, whose message gives the path of the
 * member.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/StoredJson.h"
#include "platform/StoredRecord.h"

namespace rr {
namespace {

// A record as it looks after a member was added: "shield" is new in save version 2, so every
// text written before holds only "level". Adding it took the member, its default and one row.
struct Wagon {
    std::int32_t level = 0;
    float shield = 0.5f;
};

// The row order is the order of the members in the written text. Since(2) is what raises the
// record's version to 2, while "level" has no such mark.
constexpr auto StoredMembers(RecordTag<Wagon>) {
    return std::tuple{
        Stored("level", &Wagon::level).Within(0, 14),
        Stored("shield", &Wagon::shield).Within(0.0f, 1.0f).Since(2),
    };
}

// This hook and from_json must stay in the record's own namespace, where argument-dependent lookup
// finds them when a Json is built from a Wagon or read into one.
void to_json(Json& j, const Wagon& v) {
    j = RecordToJson(v);
}

void from_json(const Json& j, Wagon& v) {
    ReadRecord(j, v);
}

// A record holding a list of the other, with a bound checked only on a saved copy.
struct Convoy {
    std::vector<Wagon> wagons;
    std::int32_t crew = 1;
};

// AtMost is enforced while reading, so a fourth wagon is refused. SaveWithin is not: a crew of 40
// reads, and only FindSaveRangeFault reports it.
constexpr auto StoredMembers(RecordTag<Convoy>) {
    return std::tuple{
        Stored("wagons", &Convoy::wagons).AtMost(3),
        Stored("crew", &Convoy::crew).SaveWithin(1, 9),
    };
}

void to_json(Json& j, const Convoy& v) {
    j = RecordToJson(v);
}

void from_json(const Json& j, Convoy& v) {
    ReadRecord(j, v);
}

// A record with a member stored by name and left out at its default, and one the text must
// hold.
enum class Coupling : std::uint8_t { Loose, Tight, Rigid };

// The order here shows outside the table: fault messages and the record's description list the
// names in this order. Matching is case-sensitive, so "Tight" is refused.
constexpr EnumName<Coupling> kCouplingNames[] = {
    {Coupling::Loose, "loose"}, {Coupling::Tight, "tight"}, {Coupling::Rigid, "rigid"}};

struct Hitch {
    std::int32_t id = 0;
    Coupling coupling = Coupling::Loose;
    std::optional<Coupling> spare;
};

// Without "id" a text is refused. The other two may be absent: a missing "coupling" reads as Loose
// and a missing "spare" as unset.
constexpr auto StoredMembers(RecordTag<Hitch>) {
    return std::tuple{
        Stored("id", &Hitch::id).Required(),
        Stored("coupling", &Hitch::coupling).OneOf(kCouplingNames).OmittedAtDefault(),
        Stored("spare", &Hitch::spare).OneOf(kCouplingNames),
    };
}

void to_json(Json& j, const Hitch& v) {
    j = RecordToJson(v);
}

void from_json(const Json& j, Hitch& v) {
    ReadRecord(j, v);
}

Convoy Read(const std::string& text) {
    return Json::parse(text).get<Convoy>();
}

std::string Written(const Convoy& convoy) {
    std::string text;
    AppendRecord(text, convoy);
    return text;
}

// Convoy marks no row with Since, yet its version is 2 because it holds wagons. The shields used,
// 0.5 and 0.25, are exact in binary, so plain equality is enough.
TEST(StoredRecordTest, AMemberAddedInANewVersionReadsOlderTextsWithItsDefault) {
    static_assert(RecordVersion<Wagon>() == 2);
    static_assert(RecordVersion<Convoy>() == 2, "a record is as new as the records it holds");

    const Convoy old = Read(R"({"wagons":[{"level":3},{"level":7}],"crew":2})");
    ASSERT_EQ(old.wagons.size(), 2u);
    EXPECT_EQ(old.wagons[1].level, 7);
    EXPECT_EQ(old.wagons[0].shield, 0.5f);
    EXPECT_EQ(old.wagons[1].shield, 0.5f);

    // Written again, the text holds the new member, and reads back as it was written.
    const std::string text = Written(old);
    EXPECT_EQ(text, R"({"wagons":[{"level":3,"shield":0.5},{"level":7,"shield":0.5}],"crew":2})");
    const Convoy again = Read(R"({"wagons":[{"level":3,"shield":0.25}],"crew":2})");
    EXPECT_EQ(again.wagons[0].shield, 0.25f);
}

// 0.1f has no exact binary form, so both writers must choose the same digits for it. The crew of
// -3 lies outside 1 to 9 and is still written, as writing checks no bounds. The default Convoy
// covers the empty list.
TEST(StoredRecordTest, TheDirectWriterWritesTheLibrarysDump) {
    Convoy convoy;
    convoy.wagons = {Wagon{1, 0.1f}, Wagon{14, 1.0f}, Wagon{0, 0.0f}};
    convoy.crew = -3;
    EXPECT_EQ(Written(convoy), StoredJson::ToText(Json(convoy)));
    EXPECT_EQ(Written(Convoy{}), StoredJson::ToText(Json(Convoy{})));
}

TEST(StoredRecordTest, BoundsAreCheckedWhereTheTableSays) {
    struct Case {
        const char* text;
        const char* fault;  // empty when the text reads
    };
    const Case cases[] = {
        {R"({"wagons":[{"level":15}]})", R"(member "wagons[0].level" is 15, expected 0 to 14)"},
        {R"({"wagons":[{},{"shield":-0.5}]})",
         R"(member "wagons[1].shield" is -0.5, expected 0.0 to 1.0)"},
        {R"({"wagons":[{},{},{},{}]})", R"(member "wagons" holds 4 entries, expected at most 3)"},
        {R"({"wagons":[{"level":"3"}]})", R"(member "wagons[0].level" must be a whole number)"},
        // The crew's bound holds for a saved copy only, so the text reads.
        {R"({"crew":40})", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string fault;
        try {
            Read(c.text);
        } catch (const JsonShapeError& e) {
            fault = e.what();
        }
        // The expected text need only be the start of the message. An empty expectation would
        // match any message, so the next check also demands that a fault occurs exactly when one
        // is expected.
        EXPECT_EQ(fault.substr(0, std::string(c.fault).size()), c.fault);
        EXPECT_EQ(fault.empty(), std::string(c.fault).empty());
    }
    EXPECT_EQ(FindSaveRangeFault(Read(R"({"crew":40})")),
              R"(member "crew" is 40, expected 1 to 9)");
    // An empty result means no fault, and 9 shows that the upper bound is included.
    EXPECT_EQ(FindSaveRangeFault(Read(R"({"crew":9})")), "");
}

TEST(StoredRecordTest, AValueStoredByNameIsOneOfItsNamesAndLeftOutAtItsDefault) {
    // Written both ways alike; the default coupling and an unset spare leave no member.
    struct Written {
        Hitch hitch;
        const char* text;
    };
    // In the second row the spare is Loose and still written, because its default is unset, not
    // Loose. In the third row the Loose coupling is dropped.
    const Written written[] = {
        {Hitch{}, R"({"id":0})"},
        {Hitch{4, Coupling::Rigid, Coupling::Loose},
         R"({"id":4,"coupling":"rigid","spare":"loose"})"},
        {Hitch{5, Coupling::Loose, Coupling::Tight}, R"({"id":5,"spare":"tight"})"},
    };
    for (const Written& w : written) {
        SCOPED_TRACE(w.text);
        std::string text;
        AppendRecord(text, w.hitch);
        EXPECT_EQ(text, w.text);
        EXPECT_EQ(StoredJson::ToText(Json(w.hitch)), w.text);
        // Reading back shows that what was left out returns as the same value.
        const Hitch back = Json::parse(text).get<Hitch>();
        EXPECT_EQ(back.coupling, w.hitch.coupling);
        EXPECT_EQ(back.spare, w.hitch.spare);
    }

    struct Case {
        const char* text;
        const char* fault;  // empty when the text reads
    };
    // A null counts as an absent member: harmless for "coupling", but a fault for the required
    // "id".
    const Case cases[] = {
        {R"({"id":1,"coupling":null})", ""},
        {R"({"id":1,"coupling":"Tight"})",
         R"(member "coupling" is "Tight", expected "loose", "tight" or "rigid")"},
        {R"({"id":1,"coupling":1})",
         R"(member "coupling" is 1, expected "loose", "tight" or "rigid")"},
        {R"({"id":1,"spare":"chain"})", R"(member "spare" is "chain")"},
        {R"({"coupling":"tight"})", R"(member "id" is missing)"},
        {R"({"id":null})", R"(member "id" is missing)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string fault;
        try {
            Json::parse(c.text).get<Hitch>();
        } catch (const JsonShapeError& e) {
            fault = e.what();
        }
        EXPECT_EQ(fault.substr(0, std::string(c.fault).size()), c.fault);
        EXPECT_EQ(fault.empty(), std::string(c.fault).empty());
    }

    const std::vector<StoredMemberInfo> members = DescribeRecord<Hitch>();
    ASSERT_EQ(members.size(), 3u);
    EXPECT_TRUE(members[0].required);
    EXPECT_EQ(members[1].kind, MemberKind::Name);
    // An optional enum is described with the same kind as a plain one.
    EXPECT_EQ(members[2].kind, MemberKind::Name);
    EXPECT_EQ(members[1].names, (std::vector<std::string>{"loose", "tight", "rigid"}));
}

// A list gives one entry for itself, followed by the members of its element type under "[]". That
// makes four here: "wagons", its two members and "crew". The description is built from the type
// alone, with no Convoy at hand.
TEST(StoredRecordTest, TheDescriptionNamesEveryMemberByItsPath) {
    const std::vector<StoredMemberInfo> members = DescribeRecord<Convoy>();
    ASSERT_EQ(members.size(), 4u);
    EXPECT_EQ(members[0].path, "wagons");
    EXPECT_EQ(members[0].kind, MemberKind::List);
    EXPECT_EQ(members[0].maxCount, 3u);
    EXPECT_EQ(members[1].path, "wagons[].level");
    EXPECT_EQ(members[1].check, RangeCheck::OnRead);
    EXPECT_EQ(members[1].max, 14.0);
    EXPECT_EQ(members[2].path, "wagons[].shield");
    EXPECT_EQ(members[2].kind, MemberKind::Fraction);
    EXPECT_EQ(members[2].since, 2);
    EXPECT_EQ(members[3].path, "crew");
    EXPECT_EQ(members[3].check, RangeCheck::OnSave);
    EXPECT_EQ(members[3].min, 1.0);
}

}  // namespace
}  // namespace rr
