/*
 * Checks the limits that JSON text must meet before a recursive parser sees it: nesting of at most
 * 64 levels and, where given, a maximum length. CheckBounds returns an empty string for text
 * within the limits, Parse throws for text beyond them, and FaultPath tells which member the
 * parser had reached when it failed. Stored records and designer files must both apply the depth
 * limit, the first reporting through the log and the second through an exception.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/CapturingLog.h"
#include "engine/MemoryKeyValueStore.h"
#include "platform/AssetError.h"
#include "platform/BoundedJsonReader.h"
#include "platform/StoredJson.h"
#include "platform/StrictJsonReader.h"

namespace rr {
namespace {

// Nested(2) gives "[[]]". With braces the result is balanced but not valid JSON, because an object
// needs a key before a nested value; it serves only to test depth.
std::string Nested(std::size_t depth, char open = '[', char close = ']') {
    return std::string(depth, open) + std::string(depth, close);
}

TEST(BoundedJsonReaderTest, DepthIsCountedOutsideStringsOnly) {
    EXPECT_EQ(BoundedJsonReader::CheckBounds(Nested(64)), "");
    EXPECT_NE(BoundedJsonReader::CheckBounds(Nested(65)), "");
    // Depth counts when a bracket opens, so braces that are never closed reach the limit too.
    EXPECT_NE(BoundedJsonReader::CheckBounds(std::string(65, '{')), "");
    // Brackets inside strings, escaped quotes included, are text and not nesting.
    const std::string inString =
        "[\"" + std::string(200, '[') + "\\\"" + std::string(200, '{') + "\"]";
    EXPECT_EQ(BoundedJsonReader::CheckBounds(inString), "");
    EXPECT_EQ(BoundedJsonReader::Parse(inString).size(), 1u);
    // Closing brackets that were never opened do not buy depth for later ones.
    EXPECT_NE(BoundedJsonReader::CheckBounds(std::string(100, ']') + Nested(65)), "");
}

// Wherever the parser stops, number overflow or syntax, the path names the member it read.
TEST(BoundedJsonReaderTest, TheFaultPathNamesTheMemberTheParserStoppedAt) {
    // The path is empty both for a fault at the root, as in "1e309", and for a text without a
    // fault, so it cannot tell the two apart.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"coinsPerUnit": 1e309})", "coinsPerUnit"},
        {R"({"a": 1, "b": [0, 1, -1e400]})", "b[2]"},
        {R"({"zones": [{"x": 1}, {"color": [0.5, 1e309]}]})", "zones[1].color[1]"},
        {R"({"a": {"b": [[1, 2], [3, 1e99999999999999999999]]}})", "a.b[1][1]"},
        {R"({"a": {"b": 1}, "c": tru})", "c"},
        {"1e309", ""},
        {R"({"fine": [1, 2, 3]})", ""},
    };
    for (const auto& [text, path] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(BoundedJsonReader::FaultPath(text), path);
    }
}

TEST(BoundedJsonReaderTest, TextsPastTheBoundsAreRefusedBeforeParsing) {
    // A hundred thousand levels would overflow the stack of the recursive parser.
    EXPECT_THROW(BoundedJsonReader::Parse(Nested(100000)), JsonBoundsError);
    // The parser would reject this text as bad syntax. Getting JsonBoundsError instead shows that
    // the limits are checked first.
    EXPECT_THROW(BoundedJsonReader::Parse(Nested(100000, '{', '}')), JsonBoundsError);
    // The text is 7 characters long, so a limit of 6 refuses it and a limit of 7 below lets it
    // through.
    EXPECT_THROW(BoundedJsonReader::Parse("[1,2,3]", 6), JsonBoundsError);
    EXPECT_THROW(BoundedJsonReader::Parse("[1,"), Json::parse_error);
    EXPECT_EQ(BoundedJsonReader::Parse("[1,2,3]", 7), Json({1, 2, 3}));
}

TEST(BoundedJsonReaderTest, StoredTextsAndDesignerFilesUseTheBounds) {
    MemoryKeyValueStore store;
    CapturingLog log;
    store.SetString("TrainData", "{\"carrages\":" + Nested(100000) + "}");
    EXPECT_EQ(StoredJson::Load(store, "TrainData", log), std::nullopt);
    ASSERT_EQ(log.ErrorCount(), 1u);
    EXPECT_NE(log.lines[0].text.find("\"TrainData\""), std::string::npos);
    EXPECT_NE(log.lines[0].text.find("nested deeper than 64"), std::string::npos);
    EXPECT_TRUE(store.HasKey("TrainData.corrupt"));

    try {
        StrictJsonReader::Parse("balance.json", Nested(100000));
        // Reached only if Parse returned without throwing.
        FAIL() << "a deep designer file was parsed";
    } catch (const AssetErrorException& e) {
        EXPECT_EQ(e.error.file, "balance.json");
        EXPECT_NE(e.error.Message().find("nested deeper than 64"), std::string::npos);
    }
}

}  // namespace
}  // namespace rr
