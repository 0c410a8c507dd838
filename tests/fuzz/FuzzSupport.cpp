/*
 * Builds damaged saves and designer files from a seed, runs the game over them and judges how the
 * damage was handled. A save case goes from the baseline through one damage into a memory store,
 * then through the version check, a spell of driving, the check of kept-aside copies and a reload
 * of what was written back. A designer case damages one file of a copied set, which must be
 * refused by name or play. Damage is drawn from the generator passed in, so the order of the draws
 * decides what a seed reproduces. A tally gathers the results by outcome and by damage.
 */
#include "FuzzSupport.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>

#include <fmt/format.h>

#include "app/SceneSettingsReader.h"
#include "engine/CapturingLog.h"
#include "engine/MemoryKeyValueStore.h"
#include "field/FieldSaveData.h"
#include "field/SaveFieldDataController.h"
#include "persistence/GameSaveController.h"
#include "persistence/RecordBook.h"
#include "persistence/SaveCheck.h"
#include "persistence/SaveFormat.h"
#include "platform/IAssetSource.h"
#include "platform/StoredJson.h"
#include "support/GameRig.h"
#include "train/TrainSaveData.h"

namespace rr::fuzz {

namespace {

// Frames each case runs with the drive held: a second of play.
constexpr int kFrames = 60;

// A slot of the save holding a JSON text, with the members of its record as its table
// describes them; the gold has no table, being a bare map of names, and the records of finished
// levels none yet.
struct TextSlot {
    std::string key;
    // Empty for a slot without a table: DamageMember then finds nothing to damage and MakeSaveCase
    // falls back to DamageText.
    std::vector<StoredMemberInfo> members;
};

// Built once and returned by reference, so MakeSaveCase can hold pointers to the slots while it
// picks one.
const std::vector<TextSlot>& TextSlots() {
    static const std::vector<TextSlot> slots = [] {
        std::vector<TextSlot> all = {
            {SaveFieldDataController::kKey, DescribeRecord<FieldSaveData>()}};
        for (const SaveCheck::RecordSlot& slot : SaveCheck::RecordSlots())
            all.push_back({slot.key, slot.members()});
        all.push_back({GameSaveController::kCurrencyKey, {}});
        return all;
    }();
    return slots;
}

// Numbers at and past the edges of what a stored text can hold; the edges of each member's
// own range come from its table (PastBound).
Json ExtremeNumber(FuzzRandom& random) {
    // The list mixes signed, unsigned and fractional JSON numbers. MakeSaveCase tells them apart,
    // because a store's number slot takes a 32-bit whole number and the rest must go in as text.
    static const std::vector<Json> numbers = {
        Json(-1),
        Json(0),
        Json(std::numeric_limits<std::int32_t>::min()),
        Json(std::numeric_limits<std::int32_t>::max()),
        Json(std::int64_t{1} << 31),
        Json(std::int64_t{1} << 53),
        Json(std::numeric_limits<std::uint64_t>::max()),
        Json(1000000000),
        Json(46341),
        Json(0.5),
        Json(-0.0),
        Json(1.5),
        Json(1e300),
        Json(-1e300),
        Json(3.4e38),
    };
    return random.Pick(numbers);
}

// Draws again until the candidate's JSON type differs from that of the old value. The loop can end
// because the list holds several types, so whatever the old type was, some candidate differs.
Json OtherKind(const Json& was, FuzzRandom& random) {
    const std::vector<Json> kinds = {Json("3"),     Json(nullptr),  Json(true),
                                     Json::array(), Json::object(), Json(2.5),
                                     Json({1, 2}),  Json(7),        Json("")};
    for (;;) {
        const Json& candidate = random.Pick(kinds);
        if (candidate.type() != was.type())
            return candidate;
    }
}

// Every node of j below the root, as pointers into it, in document order.
void CollectNodes(Json& j, std::vector<Json*>& out) {
    // A container is listed before its contents: {"a":[1,2]} gives the list, then 1, then 2. The
    // pointers hold while no container is resized or replaced, so a caller changes one node and
    // then writes the text out.
    if (j.is_object()) {
        for (auto& [name, value] : j.items()) {
            (void)name;
            out.push_back(&value);
            CollectNodes(value, out);
        }
    } else if (j.is_array()) {
        for (auto& value : j) {
            out.push_back(&value);
            CollectNodes(value, out);
        }
    }
}

// Where each number of text starts and ends, outside strings.
std::vector<std::pair<std::size_t, std::size_t>> NumberTokens(const std::string& text) {
    // Pairs are half-open, start included and end not: {"a":-12,"b":3} gives (5,8) and (13,14).
    // The text is scanned rather than parsed, because the positions are needed to replace a number
    // in place.
    std::vector<std::pair<std::size_t, std::size_t>> tokens;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so that \" inside a string is not taken for its end and
            // digits after it are not taken for numbers.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            std::size_t end = i + 1;
            while (end < text.size() &&
                   std::string_view("0123456789.eE+-").find(text[end]) != std::string_view::npos)
                ++end;
            tokens.emplace_back(i, end);
            // The loop's own ++i then goes on at end, the first character after the number.
            i = end - 1;
        }
    }
    return tokens;
}

// Numbers the JSON parser itself cannot hold in a double, or holds only as a double though
// written as whole numbers: written into the text, since a parsed value cannot carry them.
bool OverflowNumber(std::string& text, FuzzRandom& random, std::string& kind) {
    // Without a number the text and kind stay as they were, and DamageText goes on to another
    // damage.
    const auto tokens = NumberTokens(text);
    if (tokens.empty())
        return false;
    struct Literal {
        const char* text;
        const char* kind;
    };
    static const std::vector<Literal> literals = {
        {"1e309", "number overflow"},
        {"-1e309", "number overflow"},
        {"1.8e308", "number overflow"},
        {"1e99999999999999999999", "huge exponent"},
        {"-9e999999", "huge exponent"},
        {"1e-99999999", "huge negative exponent"},
        {"123456789012345678901234567890", "huge whole number"},
        {"-99999999999999999999", "huge whole number"},
    };
    const Literal& literal = random.Pick(literals);
    const auto [start, end] = random.Pick(tokens);
    text.replace(start, end - start, literal.text);
    kind = literal.kind;
    return true;
}

// Depth 2 gives "[[]]": the brackets balance, so the text is well formed and its depth is the
// whole damage.
std::string Nested(std::size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

// Rail records removed, moved or relinked inside the grid, as a damaged write leaves them.
bool BreakLinks(Json& field, FuzzRandom& random) {
    // The checks come before the lookups because operator[] on a value that is neither an object
    // nor null throws. A false return tells DamageText to throw the parsed copy away and use
    // another damage.
    if (!field.is_object() || !field.contains("CellsData") || !field["CellsData"].is_object())
        return false;
    Json& rails = field["CellsData"]["rails"];
    if (!rails.is_array() || rails.empty())
        return false;
    const std::size_t i = random.Below(rails.size());
    Json& rail = rails[i];
    // The one size bounds both coordinates of the new cell, with 17 standing in when the member is
    // absent. A size of zero or less is drawn as 1, which gives cell (0,0) and keeps the range
    // from being empty.
    const std::int32_t size = field["fieldProperty"].value("GridsizeX", 17);
    const Json cell = {{"x", static_cast<std::int32_t>(random.Below(size > 0 ? size : 1))},
                       {"y", static_cast<std::int32_t>(random.Below(size > 0 ? size : 1))}};
    switch (random.Below(6)) {
        case 0:
            // From here rail refers to an erased element, so nothing after the switch may use it.
            rails.erase(i);
            break;
        case 1:
            rail["NextNeighborIndex"] = cell;
            break;
        case 2:
            rail["PrevNeighborIndex"] = cell;
            break;
        case 3:
            rail["index"] = cell;
            break;
        case 4:
            // A second record with the same index and links as the first.
            rails.push_back(rail);
            break;
        default:
            // One step aside: the neighbour of a link, still inside the grid.
            if (rail.contains("NextNeighborIndex") && rail["NextNeighborIndex"].is_object())
                rail["NextNeighborIndex"]["x"] = rail["NextNeighborIndex"].value("x", 0) + 1;
            break;
    }
    return true;
}

// A number just outside [min, max] for a member of kind: one past a whole-number bound, a
// bound's own size past a fraction's.
Json PastBound(MemberKind kind, double min, double max, FuzzRandom& random) {
    // Whole range [0, 5] gives 6 or -1. Fraction range [0, 1.5] gives 1.5 + 1.5 = 3 above, and 0 -
    // 1 = -1 below.
    const bool above = random.OneIn(2);
    if (kind == MemberKind::Fraction) {
        const double edge = above ? max : min;
        // The step grows with the bound because adding 1 to a very large double is lost in
        // rounding and would leave the value on the bound. The floor of 1 serves bounds at or near
        // zero, whose own size would be no step at all.
        const double step = std::max(1.0, std::fabs(edge));
        return Json(above ? edge + step : edge - step);
    }
    return above ? Json(static_cast<std::int64_t>(max) + 1)
                 : Json(static_cast<std::int64_t>(min) - 1);
}

// The object holding the member at path ("CellsData.bordrs[].enemyCount": the object of one
// border, picked at random), or nullptr when the text has no such object; name is the
// member's own name.
Json* ParentOf(Json& root, const std::string& path, std::string& name, FuzzRandom& random) {
    // Walks one dotted part at a time. For "CellsData.bordrs[].enemyCount" it enters CellsData,
    // strips "[]" from the second part, enters that list and one random element of it, then stops
    // with name set to "enemyCount". A non-null result says that the object exists, not that it
    // has the member, so DamageMember checks for that itself.
    Json* node = &root;
    std::size_t start = 0;
    for (;;) {
        const std::size_t dot = path.find('.', start);
        std::string part = path.substr(start, dot == std::string::npos ? dot : dot - start);
        if (dot == std::string::npos) {
            name = part;
            return node->is_object() ? node : nullptr;
        }
        const bool list = part.size() > 2 && part.compare(part.size() - 2, 2, "[]") == 0;
        if (list)
            part.resize(part.size() - 2);
        // Tested with contains first, since operator[] would add a missing member to the document
        // instead of reporting it.
        if (!node->is_object() || !node->contains(part))
            return nullptr;
        node = &(*node)[part];
        if (list) {
            if (!node->is_array() || node->empty())
                return nullptr;
            node = &(*node)[random.Below(node->size())];
        }
        start = dot + 1;
    }
}

// Damage drawn from the record's table: a member just past one of its bounds or a name of none
// of its values (which the game must refuse and keep aside), or a member left out as a text from
// before its save version (which reads as the member's default). Returns the damage's kind, or an
// empty text when the text had nothing of the kind to damage.
std::string DamageMember(std::string& text, const std::vector<StoredMemberInfo>& members,
                         FuzzRandom& random, bool& mustKeepAside) {
    // The text is rewritten at the end, once a damage is done. On each empty return both text and
    // mustKeepAside are as they came in, so the caller can try another damage on the same text.
    if (members.empty())
        return {};
    Json root;
    try {
        root = Json::parse(text);
    } catch (const Json::exception&) {
        return {};
    }
    const StoredMemberInfo& member = random.Pick(members);
    std::string name;
    Json* parent = ParentOf(root, member.path, name, random);
    if (parent == nullptr || !parent->contains(name))
        return {};
    Json& value = (*parent)[name];
    // A member may have a range, a longest length, or both; a list with both can be damaged either
    // way.
    const bool bounded = member.check != RangeCheck::None || member.maxCount.has_value();
    std::string damage;
    if (!member.names.empty() && value.is_string() && !random.OneIn(3)) {
        // A name of none of the member's values, such as one spelt in capitals.
        std::string other = value.get<std::string>();
        for (char& c : other)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // "tap" becomes "TAP-X". The suffix changes the name even where capitals alone would not,
        // as with one already in capitals.
        value = other + "-X";
        damage = "name of no value";
        mustKeepAside = true;
    } else if (bounded && !random.OneIn(3)) {
        if (member.maxCount && value.is_array() && !value.empty() &&
            (member.check == RangeCheck::None || random.OneIn(2))) {
            // Repeats a copy of the first element until the list is one longer than allowed: with
            // a bound of 12 it ends at 13. The added elements are ones the list already held, so
            // the length is what breaks the rule.
            const Json element = value.front();
            while (value.size() <= *member.maxCount)
                value.push_back(element);
            damage = "list past its bound";
        } else if (member.check != RangeCheck::None && value.is_array() && !value.empty()) {
            // The range of a list member applies to its elements, so one element is pushed out and
            // the list keeps its length.
            value[random.Below(value.size())] =
                PastBound(MemberKind::Whole, member.min, member.max, random);
            damage = "number past its bound";
        } else if (member.check != RangeCheck::None && value.is_number()) {
            value = PastBound(member.kind, member.min, member.max, random);
            damage = "number past its bound";
        } else {
            // An empty list or a value of an unexpected type has nothing to push past a bound.
            // This returns before mustKeepAside is set, so the case is not held to a copy that no
            // damage called for.
            return {};
        }
        mustKeepAside = true;
    } else {
        // The reference value is dead after this. mustKeepAside stays as it was, since an absent
        // member reads as its default and is no reason to refuse the record.
        parent->erase(name);
        damage = member.since > 1 ? "text from before the member" : "member left out";
    }
    text = root.dump();
    return damage;
}

}  // namespace

// Each call moves the state on by a fixed odd step and returns a scrambled copy of it. The state
// itself is not scrambled, so equal starting states give equal sequences; the replay of a case by
// its seed rests on this.
std::uint64_t FuzzRandom::Next() {
    // splitmix64
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// The multiplier is odd, so different indexes give different products modulo 2^64. A case's seed
// depends on the run seed and the index alone, so a single case can be repeated without running
// those before it.
std::uint64_t CaseSeed(std::uint64_t runSeed, std::uint64_t index) {
    FuzzRandom mix(runSeed ^ (index * 0x2545f4914f6cdd1dULL));
    return mix.Next();
}

// Rounds up, so the shards together run at least the total asked for: 100 cases over 8 shards are
// 13 each, 104 in all. An unset, unreadable, zero or negative setting gives the fallback.
int CasesPerShard(int shards, int fallback) {
    if (const char* env = std::getenv("RAILRING_FUZZ_CASES")) {
        const long total = std::strtol(env, nullptr, 10);
        if (total > 0)
            return static_cast<int>((total + shards - 1) / shards);
    }
    return fallback;
}

// A fixed default makes runs repeat each other unless the environment asks for another seed. A
// setting that does not start with a number reads as 0.
std::uint64_t RunSeed() {
    if (const char* env = std::getenv("RAILRING_FUZZ_SEED"))
        return std::strtoull(env, nullptr, 10);
    return 20261224;
}

// A file that cannot be opened reads as empty text, which the parser refuses with an exception.
Json ReadFixture(const std::string& name) {
    std::ifstream in(std::filesystem::path(RAILRING_SOURCE_DIR) / "tests" / "fuzz" / name);
    std::stringstream ss;
    ss << in.rdbuf();
    return Json::parse(ss.str());
}

Json SaveBaseline() {
    Json dump = ReadFixture("today-save.json");
    // Stored as a text holding JSON, not as a JSON object: FillStore copies whole numbers and
    // strings and passes over values of other types. The levels and the one being played are
    // filled in so that the record's members are there to damage.
    dump["Records"] =
        "{\"version\":1,\"levels\":[{\"level\":0,\"best\":251.5,\"stars\":3},"
        "{\"level\":1,\"best\":402.25,\"stars\":2}],\"playing\":{\"level\":2,\"seconds\":"
        "37.5}}";
    // A player who chose to tap, so that the drive's name is there to damage.
    dump["Settings"] = R"({"sound":true,"vibration":false,"drive":"tap"})";
    return dump;
}

void FillStore(const Json& dump, IKeyValueStore& store) {
    for (const auto& [key, value] : dump.items()) {
        if (value.is_number_integer()) {
            // The value is narrowed to 32 bits here, which is why MakeSaveCase turns an extreme
            // number outside that range into text first.
            store.SetInt(key, value.get<std::int32_t>());
        } else if (value.is_string()) {
            store.SetString(key, value.get<std::string>());
        }
    }
}

std::string DamageText(std::string& text, FuzzRandom& random, bool isField) {
    // A field text has one more kind, the broken links at 7, which moves the overflow kind from 7
    // to 8. Kind 6 has no branch of its own and ends at the odd texts, as do kinds that find
    // nothing to work on.
    const std::size_t kind = random.Below(isField ? 9 : 8);
    const std::size_t overflowKind = isField ? 8 : 7;
    if (kind == overflowKind) {
        std::string name;
        if (OverflowNumber(text, random, name))
            return name;
    }
    // Truncation and byte flips work on the raw bytes before any parsing, so they apply to text
    // that is not JSON as well. The new length may be anything from 0 to the full size.
    if (kind == 0) {
        text.resize(random.Below(text.size() + 1));
        return "truncated";
    }
    if (kind == 1) {
        // One to four bytes are changed. The mask runs from 1 to 255 and not from 0, because a
        // flip with 0 would leave the byte as it was.
        const std::size_t flips = 1 + random.Below(4);
        for (std::size_t n = 0; n < flips && !text.empty(); ++n)
            text[random.Below(text.size())] ^= static_cast<char>(1 + random.Below(255));
        return "byte flips";
    }
    std::optional<Json> parsed;
    try {
        parsed = Json::parse(text);
    } catch (const Json::exception&) {
    }
    // The remaining kinds edit a parsed document. A text that does not parse is cut to half its
    // length instead, and counted as truncated.
    if (!parsed) {
        text.resize(text.size() / 2);
        return "truncated";
    }
    Json& root = *parsed;
    std::vector<Json*> nodes;
    CollectNodes(root, nodes);
    if (kind == 2 && !nodes.empty()) {
        Json* node = random.Pick(nodes);
        *node = OtherKind(*node, random);
        text = root.dump();
        return "wrong type";
    }
    if (kind == 3 && !nodes.empty()) {
        // Numbers are preferred as targets, and any node will do when the document has none.
        std::vector<Json*> numbers;
        for (Json* n : nodes)
            if (n->is_number())
                numbers.push_back(n);
        *random.Pick(numbers.empty() ? nodes : numbers) = ExtremeNumber(random);
        text = root.dump();
        return "extreme number";
    }
    if (kind == 4) {
        // Deep nesting is written as text: a JSON value that deep cannot even be built.
        static const std::vector<std::size_t> depths = {65, 200, 100000};
        // The first member's name is kept, so the nesting sits under a name the text already used;
        // a text without members gets "x".
        const std::string member =
            root.is_object() && !root.empty() ? root.begin().key() : std::string("x");
        text = "{\"" + member + "\":" + Nested(random.Pick(depths)) + "}";
        return "deep nesting";
    }
    if (kind == 5) {
        std::vector<Json*> arrays;
        for (Json* n : nodes)
            if (n->is_array())
                arrays.push_back(n);
        if (!arrays.empty()) {
            // The longest lists are rare: building them costs the suite more than the game.
            static const std::vector<std::size_t> lengths = {13,   13,    1000,  1000,
                                                             1000, 10000, 10000, 100000};
            Json* array = random.Pick(arrays);
            // Taken before the list is overwritten by the mark. An empty list has no element to
            // repeat and gets zeros.
            const std::string element = array->empty() ? "0" : array->front().dump();
            const std::size_t length = random.Pick(lengths);
            // Spliced in as text: a JSON value that long is slow to build in a checked build.
            const std::string mark = "\"huge-array-mark\"";
            *array = "huge-array-mark";
            // The mark includes its quotes, so replacing it swaps the whole JSON string for the
            // list and leaves the text around it well formed.
            text = root.dump();
            std::string huge = "[";
            // Room for each element with a comma and for the two brackets: 13 elements "0" reserve
            // 28 characters and use 27.
            huge.reserve(length * (element.size() + 1) + 2);
            for (std::size_t n = 0; n < length; ++n) {
                huge += n == 0 ? "" : ",";
                huge += element;
            }
            huge += "]";
            text.replace(text.find(mark), mark.size(), huge);
            return "huge array";
        }
        // With no list to lengthen, the document is written twice in a row, as in "{}{}", which is
        // not one JSON value.
        text = root.dump() + root.dump();
        return "doubled";
    }
    if (kind == 7 && BreakLinks(root, random)) {
        text = root.dump();
        return "broken links";
    }
    static const std::vector<std::string> odd = {"", " ", "null", "[]", "\"text\"", "{}", "0"};
    text = random.Pick(odd);
    return "odd text";
}

SaveCase MakeSaveCase(const Json& baseline, FuzzRandom& random) {
    SaveCase c;
    c.dump = baseline;
    std::vector<const TextSlot*> texts;
    // Slots the baseline lacks are left out, so the text picked below exists and is a string. The
    // pointers lead into the static list of TextSlots and stay valid.
    for (const TextSlot& slot : TextSlots())
        if (baseline.contains(slot.key) && baseline[slot.key].is_string())
            texts.push_back(&slot);
    std::vector<std::string> numberKeys = {SaveFormat::kVersionKey};
    for (const auto& number : GameSaveController::Numbers())
        numberKeys.emplace_back(number.key);
    const bool number = random.OneIn(4);
    const TextSlot* slot = number ? nullptr : random.Pick(texts);
    c.key = number ? random.Pick(numberKeys) : slot->key;
    // operator[] adds a null entry for a key the baseline lacks, and the null is how such a key is
    // recognised just below.
    Json& value = c.dump[c.key];
    // Today's saves have no "SaveVersion": damage the 1 it stands for.
    if (value.is_null())
        value = 1;
    switch (random.Below(10)) {
        case 0:
            c.dump.erase(c.key);
            c.damage = "removed";
            return c;
        case 1:
            // The wrong store type: a text slot holding a number, a number held as text.
            value = value.is_string() ? Json(static_cast<std::int32_t>(random.Below(10)))
                                      : Json(std::to_string(value.get<std::int32_t>() + 1));
            c.damage = "wrong store type";
            return c;
        case 2:
        case 3:
            if (number) {
                // A key with no entry in the table has no bounds to pass; the loop then ends and
                // the general damage below is used.
                for (const auto& stored : GameSaveController::Numbers()) {
                    if (c.key == stored.key) {
                        value = PastBound(MemberKind::Whole, stored.min, stored.max, random);
                        c.damage = "number past its bound";
                        c.mustKeepAside = true;
                        return c;
                    }
                }
            } else {
                // DamageMember works on a copy that is stored back when it reports a damage. If it
                // finds nothing to do, the undamaged value goes on to the general damage.
                std::string text = value.get<std::string>();
                c.damage = DamageMember(text, slot->members, random, c.mustKeepAside);
                if (!c.damage.empty()) {
                    value = text;
                    return c;
                }
            }
            break;
        default:
            break;
    }
    if (value.is_number_integer() || !value.is_string()) {
        const Json n = ExtremeNumber(random);
        // A number is stored as such when it is a signed whole number within 32 bits, otherwise as
        // its text: -1 stays a number, 2^31 becomes "2147483648" and 0.5 becomes "0.5". Unsigned
        // values are ruled out first, since the largest one read as signed would be -1 and pass
        // the range test.
        value = n.is_number_integer() && n.is_number_unsigned() == false &&
                        n.get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                        n.get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max()
                    ? n
                    : Json(n.dump());
        c.damage = value.is_string() ? "number as text" : "extreme number";
        return c;
    }
    std::string text = value.get<std::string>();
    // The flag opens the broken-links damage, which needs the rails of a field text.
    c.damage = DamageText(text, random, c.key == "fieldProgress");
    value = text;
    return c;
}

namespace {

// The place of the train's head: which rail it is on, by identity, and how far along. A change in
// either counts as movement.
struct HeadPlace {
    const IRailData* rail;
    float t;
    bool operator==(const HeadPlace&) const = default;
};

// Plays the game over store: the train must stand on the loop and move when driven.
std::string PlayAndCheck(IKeyValueStore& store, const DesignerData& data, std::uint64_t seed,
                         CapturingLog*& logOut, std::unique_ptr<GameRig>& rigOut) {
    // Handed to the caller before any check, so the caller can remove the analytics file even when
    // a check fails. logOut points into the rig and is valid as long as the rig lives. An empty
    // return means the game played.
    rigOut = std::make_unique<GameRig>(store, data, static_cast<std::uint32_t>(seed));
    GameRig& rig = *rigOut;
    logOut = &rig.log;
    rig.Start();
    auto& train = *rig.play().trainContainer;
    if (train.trainHeadMover->currentRail() == nullptr)
        return "no train: the head stands on no rail";
    if (train.carriageController->Carriages().empty())
        return "no train: no carriages";
    rig.play().inputController->SetIsPressed(true);
    // Taken after the press and before the first frame, so the difference is due to the driven
    // frames alone.
    const HeadPlace before{train.trainHeadMover->currentRail(), train.trainHeadMover->current_t()};
    rig.RunFrames(kFrames);
    if (train.trainHeadMover->currentRail() == nullptr)
        return "no train after driving";
    const HeadPlace after{train.trainHeadMover->currentRail(), train.trainHeadMover->current_t()};
    if (after == before)
        return "the train does not move when driven";
    return {};
}

}  // namespace

CaseResult RunSaveCase(const SaveCase& c, const DesignerData& data, std::uint64_t seed) {
    const auto started = std::chrono::steady_clock::now();
    CaseResult result;
    result.damage = c.damage;
    // Declared before the rig, so it is destroyed after the game that was given it.
    MemoryKeyValueStore store;
    FillStore(c.dump, store);
    auto finish = [&] {
        result.seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        return result;
    };
    // Looked at before a game exists, so a refused save ends the case here without a rig to clean
    // up.
    if (!SaveFormat::Refusal(store).empty()) {
        // The game refuses the save before it is built, and writes nothing.
        result.outcome = "refused: a newer save version";
        return finish();
    }
    CapturingLog* log = nullptr;
    std::unique_ptr<GameRig> rig;
    result.failure = PlayAndCheck(store, data, seed, log, rig);
    // Asked before the game quits, so it reflects what loading and playing did and not the writing
    // at the end.
    const bool keptAside = store.HasKey(StoredJson::CopyKey(c.key, 0));
    if (result.failure.empty() && c.mustKeepAside && !keptAside)
        result.failure = "a value past its bound was not kept aside";
    // A copy alone is not enough: one and the same error line must hold both the quoted key and
    // ".corrupt". The log belongs to the rig, so it is read before the rig goes.
    if (result.failure.empty() && keptAside) {
        bool named = false;
        for (const auto& line : log->lines)
            named =
                named || (line.error && line.text.find("\"" + c.key + "\"") != std::string::npos &&
                          line.text.find(".corrupt") != std::string::npos);
        if (!named)
            result.failure = "a copy was kept but no error line names \"" + c.key + "\"";
    }
    if (result.failure.empty()) {
        // The order matters: quitting comes first, the path is copied while the rig exists, and
        // the file is removed once the rig is gone. The store outlives all this and is then
        // checked as the next start would find it.
        rig->Quit();
        const std::string analytics = rig->analyticsPath.string();
        rig.reset();
        std::filesystem::remove(analytics);
        const std::vector<std::string> errors = SaveCheck::Problems(store);
        if (!errors.empty())
            result.failure = "the save written back does not load cleanly: " + errors.front();
    } else if (rig) {
        const std::string analytics = rig->analyticsPath.string();
        rig.reset();
        std::filesystem::remove(analytics);
    }
    if (result.failure.empty())
        result.outcome = keptAside ? "kept aside, key named, played on" : "accepted, played on";
    return finish();
}

namespace {

// Serves the damaged files to the loader from memory. It keeps a reference, so the map must
// outlive it.
class MemoryAssets final : public IAssetSource {
  public:
    explicit MemoryAssets(const AssetFiles& files) : files_(files) {}
    AssetResult<std::string> ReadText(std::string_view path) const override {
        const auto it = files_.find(std::string(path));
        // A path that is not in the map is an error naming that path, as a result and not an
        // exception.
        if (it == files_.end())
            return AssetError{std::string(path), "", "file missing"};
        return it->second;
    }
    std::string Describe(std::string_view path) const override { return std::string(path); }

  private:
    const AssetFiles& files_;
};

}  // namespace

AssetFiles ReadShippedAssets() {
    const std::filesystem::path root = std::filesystem::path(RAILRING_SOURCE_DIR) / "assets";
    AssetFiles files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json")
            continue;
        std::ifstream in(entry.path());
        std::stringstream ss;
        ss << in.rdbuf();
        // Keys are relative to the assets folder with forward slashes on every platform; the test
        // for "levels/" in RunDesignerCase depends on that.
        files[std::filesystem::relative(entry.path(), root).generic_string()] = ss.str();
    }
    return files;
}

CaseResult RunDesignerCase(const AssetFiles& shipped, FuzzRandom& random, std::uint64_t seed) {
    const auto started = std::chrono::steady_clock::now();
    CaseResult result;
    // A copy per case, so the damage of one case does not reach the next.
    AssetFiles files = shipped;
    std::vector<std::string> names;
    for (const auto& entry : files)
        names.push_back(entry.first);
    const std::string file = random.Pick(names);
    std::string& text = files[file];
    std::string damage;
    // A level file carries the field and start texts as strings: damage those inside it too.
    if (file.rfind("levels/", 0) == 0 && random.OneIn(2)) {
        // The shipped text is still undamaged here, so it parses, and the texts inside it are
        // strings that DamageText can take.
        Json level = Json::parse(text);
        const char* member = random.OneIn(3) ? "startborderData" : "saveFieldData";
        std::string inner = level[member].get<std::string>();
        // The member's name is put in front, as in "saveFieldData: truncated", for the failure
        // message; the tally gets the part after the last ": ", here "truncated".
        damage = std::string(member) + ": " +
                 DamageText(inner, random, std::string(member) == "saveFieldData");
        level[member] = inner;
        // Bytes the flips made invalid are written as replacement characters.
        text = level.dump(2, ' ', false, Json::error_handler_t::replace);
    } else {
        damage = DamageText(text, random, false);
    }
    // The kind of damage, wherever in a level file it was done.
    result.damage =
        damage.substr(damage.rfind(": ") == std::string::npos ? 0 : damage.rfind(": ") + 2);
    auto finish = [&] {
        result.seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        return result;
    };
    // The temporary source lives until the load returns, and the files it refers to live to the
    // end of the case.
    auto loaded = DesignerData::Load(MemoryAssets(files));
    std::optional<AssetError> refusal;
    if (!loaded.ok()) {
        refusal = loaded.error();
    } else if (auto scene = ReadSceneSettings("scene.json", loaded.value().scene); !scene.ok()) {
        refusal = scene.error();  // the scene's members are read when the game is built
    }
    if (refusal) {
        const std::string message = refusal->Message();
        // rfind with position 0 tests for a prefix: the message must begin with the file's name,
        // and the name must not be empty.
        if (refusal->file.empty() || message.rfind(refusal->file, 0) != 0)
            result.failure = "the refusal names no file: " + message;
        result.outcome = "refused in one line naming the file";
        return finish();
    }
    // What the loader took must play: the game starts over a new save and drives on.
    MemoryKeyValueStore store;
    CapturingLog* log = nullptr;
    std::unique_ptr<GameRig> rig;
    result.failure = PlayAndCheck(store, loaded.value(), seed, log, rig);
    if (rig) {
        const std::string analytics = rig->analyticsPath.string();
        // The rig is destroyed before its analytics file is removed, whether or not the game
        // played.
        rig.reset();
        std::filesystem::remove(analytics);
    }
    if (!result.failure.empty())
        result.failure = file + " (" + damage + "): " + result.failure;
    result.outcome = "accepted, played on";
    result.what = file + " (" + damage + ")";
    return finish();
}

void Tally::Add(const CaseResult& r, const std::string& caseName) {
    ++cases;
    ++damages[r.damage];
    // The comparison is strict, so of equally slow cases the first one keeps its name.
    if (r.seconds > maxSeconds) {
        maxSeconds = r.seconds;
        slowest = caseName + " " + r.what;
    }
    if (!r.failure.empty()) {
        ++failures;
        // Failures are grouped by the text before the first colon, so "no train: no carriages"
        // counts under "FAILED: no train". Without a colon the whole text is the group.
        ++outcomes["FAILED: " + r.failure.substr(0, r.failure.find(':'))];
        // Stops at 20 lines to keep the report readable; the failure count goes on.
        if (failureLines.size() < 20)
            failureLines.push_back(caseName + ": " + r.failure);
        // Leaving here keeps a failed case out of the ordinary outcomes, so the outcome counts add
        // up to the number of cases.
        return;
    }
    ++outcomes[r.outcome];
}

// One headline, a line per outcome, one line of damage counts, then the stored failure lines. The
// damages cover failed cases too, since Add counts them before it looks at the failure.
std::string Tally::Summary(const std::string& title) const {
    std::string s = fmt::format("{}: {} cases, {} failed, slowest {:.3f} s ({})\n", title, cases,
                                failures, maxSeconds, slowest);
    for (const auto& [outcome, count] : outcomes)
        s += fmt::format("  {:6d}  {}\n", count, outcome);
    s += "  by damage:";
    for (const auto& [damage, count] : damages)
        s += fmt::format(" {} {};", damage, count);
    s += "\n";
    for (const auto& line : failureLines)
        s += "  " + line + "\n";
    return s;
}

}  // namespace rr::fuzz
