/*
 * Checks the streaming JSON writer against the JSON library: the same value goes through
 * JsonWriter and through the library, and the two texts must be equal. The writer appends to a
 * string it is given, so the Written helpers start from an empty one and return what a single call
 * added. Numbers and texts run through hand-picked edge cases first and then through pseudo-random
 * ones with fixed seeds. Whole trees and nested containers then check commas, order and depth.
 * Where a text may hold broken UTF-8 the expected side is StoredJson::ToText, elsewhere it is
 * plain dump().
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "platform/Json.h"
#include "platform/JsonWriter.h"
#include "platform/StoredJson.h"

namespace rr {
namespace {

std::string Written(double value) {
    std::string out;
    JsonWriter(out).Number(value);
    return out;
}

std::string Written(std::string_view text) {
    std::string out;
    JsonWriter(out).String(text);
    return out;
}

// Stored texts were written by the JSON library's dump before the writer existed; the two
// must agree byte for byte, so old and new saves look alike and compare equal.
TEST(JsonWriterTest, NumbersAreWrittenAsTheLibraryDumpsThem) {
    // Floats are widened before writing, so 0.1f and 0.1 are different doubles with different
    // digits. NaN and the infinities are included because JSON has no number for them.
    const double cases[] = {0.0,
                            -0.0,
                            1.0,
                            -1.0,
                            0.5,
                            static_cast<double>(0.1f),
                            0.1,
                            static_cast<double>(std::sqrt(5.0f)),
                            1e15,
                            1e16,
                            123456789012345.0,
                            1234567890123456.0,
                            1e-4,
                            1e-5,
                            0.000123,
                            -2.5e-7,
                            static_cast<double>(std::numeric_limits<float>::max()),
                            static_cast<double>(std::numeric_limits<float>::denorm_min()),
                            std::numeric_limits<double>::max(),
                            std::numeric_limits<double>::denorm_min(),
                            std::numeric_limits<double>::quiet_NaN(),
                            std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity()};
    for (const double value : cases) {
        SCOPED_TRACE(value);
        EXPECT_EQ(Written(value), Json(value).dump());
    }
    std::mt19937 random(7);
    std::uniform_int_distribution<std::uint32_t> bits;
    for (int i = 0; i < 2000; ++i) {
        const std::uint32_t pattern = bits(random);
        float value = 0.0f;
        // The copy below takes the float's bits from the integer, which needs both to be the same
        // size.
        static_assert(sizeof value == sizeof pattern);
        std::memcpy(&value, &pattern, sizeof value);
        // The trace shows the bits rather than the value, since many patterns are NaN and would
        // all print alike.
        SCOPED_TRACE(pattern);
        EXPECT_EQ(Written(value), Json(value).dump());
    }
    // The smallest 64-bit integer has no positive counterpart, so a writer that negates before
    // printing digits would overflow on it.
    std::string whole;
    JsonWriter(whole)
        .BeginArray()
        .Int(0)
        .Int(-7)
        .Int(std::numeric_limits<std::int64_t>::min())
        .EndArray();
    EXPECT_EQ(whole, Json({0, -7, std::numeric_limits<std::int64_t>::min()}).dump());
}

// Texts are escaped as the library does, and bytes that are not UTF-8 are replaced the same
// way as the save's own dump replaces them, one replacement per broken sequence.
TEST(JsonWriterTest, TextsAreEscapedAndRepairedAsTheLibraryDoesIt) {
    // The control-byte case passes its length because it starts with a zero byte, which would
    // otherwise end the string at once. The broken ones cover a lone continuation byte, overlong
    // forms (C0 80), a surrogate (ED A0 80), a code point above U+10FFFF (F4 90 80 80) and
    // sequences cut short.
    const std::string cases[] = {"",
                                 "Gold",
                                 "quote \" and backslash \\",
                                 "\b\f\n\r\t",
                                 std::string("\x00\x01\x1f\x7f", 4),
                                 "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80",
                                 "\x80",
                                 "\xC3",
                                 "a\xC3(b",
                                 "\xC0\x80",
                                 "\xE0\x80\x80",
                                 "\xED\xA0\x80",
                                 "\xF4\x90\x80\x80",
                                 "\xF5\x80",
                                 "\xE2\x82",
                                 "\xF0\x9F\x98"};
    for (const std::string& text : cases) {
        SCOPED_TRACE(::testing::PrintToString(text));
        // Json takes the bytes unchecked, and a plain dump() would throw on broken UTF-8, so the
        // expected text comes from ToText.
        EXPECT_EQ(Written(text), StoredJson::ToText(Json(text)));
    }
    // Short runs of bytes drawn mostly from the ranges where UTF-8 has its rules.
    std::mt19937 random(11);
    const unsigned char pool[] = {'a',  '"',  0x01, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF,
                                  0xC0, 0xC2, 0xDF, 0xE0, 0xED, 0xEF, 0xF0, 0xF4, 0xF5, 0xFF};
    std::uniform_int_distribution<std::size_t> pick(0, sizeof pool - 1), length(1, 6);
    for (int i = 0; i < 5000; ++i) {
        std::string text;
        // The length is drawn once, then one pool index for each byte, so a run may join, split or
        // cut sequences.
        for (std::size_t n = length(random); n > 0; --n)
            text += static_cast<char>(pool[pick(random)]);
        SCOPED_TRACE(::testing::PrintToString(text));
        EXPECT_EQ(Written(text), StoredJson::ToText(Json(text)));
    }
}

// A tree handed over whole comes out as the library dumps it, inside what the writer has
// open as well as on its own.
TEST(JsonWriterTest, AWholeTreeIsWrittenAsTheLibraryDumpsIt) {
    // Wraps the number in two more arrays than kMaxDepth, so Value is also tried on a tree deeper
    // than that limit.
    Json deep = 1;
    for (int i = 0; i < JsonWriter::kMaxDepth + 2; ++i)
        deep = Json::array({deep});
    const Json cases[] = {
        nullptr,
        true,
        Json(-7),
        Json(std::numeric_limits<std::uint64_t>::max()),
        Json(0.1),
        Json(1e16),
        Json(std::nan("")),
        Json("t\"e\\x\nt \xC3\xA9 \xFF"),
        Json::object(),
        Json::array(),
        Json{{"level_number", 3}, {"result", "win"}},
        Json{{"z", 1}, {"a", {1, 2.5, "x", nullptr, Json::object()}}, {"m", {{"k", false}}}},
        Json::binary({1, 2, 3}),
        deep,
    };
    for (const Json& value : cases) {
        const std::string dumped = StoredJson::ToText(value);
        SCOPED_TRACE(dumped);
        std::string alone;
        JsonWriter(alone).Value(value);
        EXPECT_EQ(alone, dumped);
        // The 0 written first means Value has to put the comma before the tree itself, and
        // EndArray must still close the right container afterwards.
        std::string inside;
        JsonWriter w(inside);
        w.BeginArray().Int(0).Value(value).EndArray();
        EXPECT_EQ(inside, "[0," + dumped + "]");
    }
}

TEST(JsonWriterTest, NestedContainersGetTheirCommasAndAppendToWhatIsThere) {
    // The string is not empty at the start: the writer must leave "kept:" alone and put no comma
    // after it.
    std::string out = "kept:";
    JsonWriter w(out);
    w.BeginObject();
    // A container that closes empty still counts as a member, so the next key needs a comma before
    // it.
    w.Key("empty").BeginObject().EndObject();
    w.Key("none").BeginArray().EndArray();
    w.Key("rows").BeginArray();
    w.BeginArray().Int(1).Int(2).EndArray();
    w.BeginArray().EndArray();
    w.BeginObject().Key("a").Bool(true).Key("b").Null().EndObject();
    w.EndArray();
    w.Key("cell").Cell(Int2{3, -4});
    w.Key("pose").Vector(Vec3{1.5f, 0.0f, -0.25f});
    w.Key("at").Vector(Vec2{0.1f, 2.0f});
    w.EndObject();

    // Members are listed in the order they were written above, because texts are compared, not
    // trees. The vector types go through their own conversion to Json, which Cell and Vector must
    // match.
    const Json tree = {{"empty", Json::object()},
                       {"none", Json::array()},
                       {"rows", {{1, 2}, Json::array(), {{"a", true}, {"b", nullptr}}}},
                       {"cell", Int2{3, -4}},
                       {"pose", Vec3{1.5f, 0.0f, -0.25f}},
                       {"at", Vec2{0.1f, 2.0f}}};
    EXPECT_EQ(out, "kept:" + tree.dump());
}

}  // namespace
}  // namespace rr
