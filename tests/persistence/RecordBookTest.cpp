/*
 * Checks how the record book reads, merges and writes the best time and stars of each level. A
 * table of stored texts goes through Load() to fix which are accepted and which are set aside as
 * damaged. The other tests fill one book, let it go out of scope and load a second from the same
 * store, so only what was really written can satisfy the checks. Both books share one log, which
 * must stay free of errors throughout.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/CapturingLog.h"
#include "engine/MemoryKeyValueStore.h"
#include "persistence/RecordBook.h"

namespace rr {
namespace {

// Builds a record text for levels 0 to count - 1, with a comma before each entry but the first. A
// count of 1000 ends at level 999, the last level allowed; a count of 1001 also brings in level
// 1000, so that text breaks the bound on levels as well as the one on the list's length.
std::string ManyLevels(int count) {
    std::string text = R"({"version":1,"levels":[)";
    for (int i = 0; i < count; ++i)
        text += std::string(i ? "," : "") + R"({"level":)" + std::to_string(i) +
                R"(,"best":10,"stars":1})";
    return text + "]}";
}

// Must give the same values as ManyLevels, entry for entry, since the table compares the two for
// the full list.
std::vector<LevelRecord> ManyRecords(int count) {
    std::vector<LevelRecord> records;
    for (int i = 0; i < count; ++i)
        records.push_back({i, 10.0, 1});
    return records;
}

TEST(RecordBookTest, StoredRecordsAreReadWithinTheirBounds) {
    struct Case {
        const char* name;
        std::optional<std::string> stored;
        // The records read, or none for a book that starts empty.
        std::vector<LevelRecord> levels;
        bool corrupt;
    };
    // Each refused text has a single fault where possible, so a failure points at one rule. The
    // time limit is 1000 hours, or 3600000 seconds, and the case uses 3600000.5 to sit just past
    // it. Accepted levels come back sorted by level whatever their order in the text.
    const Case cases[] = {
        {"a save of before records", std::nullopt, {}, false},
        {"two levels, listed out of order",
         R"({"version":1,"levels":[{"level":3,"best":90.5,"stars":2},)"
         R"({"level":0,"best":251.25,"stars":3}]})",
         {{0, 251.25, 3}, {3, 90.5, 2}},
         false},
        {"no levels yet", R"({"version":1,"levels":[]})", {}, false},
        {"unknown members are ignored",
         R"({"version":1,"levels":[{"level":1,"best":5,"stars":0,"note":"x"}],"more":1})",
         {{1, 5.0, 0}},
         false},
        {"as many levels as a list holds", ManyLevels(1000), ManyRecords(1000), false},
        {"an empty text", "", {}, true},
        {"a text cut short", R"({"version":1,"levels":[{"level":0,"be)", {}, true},
        {"not an object", "[1,2]", {}, true},
        {"no version", R"({"levels":[]})", {}, true},
        {"a later version", R"({"version":2,"levels":[]})", {}, true},
        {"levels not a list", R"({"version":1,"levels":{"0":1}})", {}, true},
        {"four stars", R"({"version":1,"levels":[{"level":0,"best":9,"stars":4}]})", {}, true},
        {"negative stars", R"({"version":1,"levels":[{"level":0,"best":9,"stars":-1}]})", {}, true},
        {"a time of 0", R"({"version":1,"levels":[{"level":0,"best":0,"stars":1}]})", {}, true},
        {"a negative time",
         R"({"version":1,"levels":[{"level":0,"best":-3,"stars":1}]})",
         {},
         true},
        {"a time past a thousand hours",
         R"({"version":1,"levels":[{"level":0,"best":3600000.5,"stars":1}]})",
         {},
         true},
        {"a time past float",
         R"({"version":1,"levels":[{"level":0,"best":1e300,"stars":1}]})",
         {},
         true},
        {"a time as text",
         R"({"version":1,"levels":[{"level":0,"best":"9","stars":1}]})",
         {},
         true},
        {"a record without its time",
         R"({"version":1,"levels":[{"level":0,"stars":1}]})",
         {},
         true},
        {"a level past the list's bound",
         R"({"version":1,"levels":[{"level":1000,"best":9,"stars":1}]})",
         {},
         true},
        {"a negative level",
         R"({"version":1,"levels":[{"level":-1,"best":9,"stars":1}]})",
         {},
         true},
        {"one level twice",
         R"({"version":1,"levels":[{"level":2,"best":9,"stars":1},{"level":2,"best":8,"stars":1}]})",
         {},
         true},
        {"more levels than a list holds", ManyLevels(1001), {}, true},
        {"a playing time below 0",
         R"({"version":1,"levels":[],"playing":{"level":0,"seconds":-1}})",
         {},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryKeyValueStore store;
        // A missing key and an empty text are different cases: with nullopt nothing is stored and
        // the book starts empty without an error, while "" is stored and counts as damage.
        if (c.stored)
            store.SetString(RecordBook::kKey, *c.stored);
        CapturingLog log;
        RecordBook book(store, log);
        book.Load();
        // One bad record costs the whole text: refused cases expect no levels at all, not the ones
        // that could still be read.
        EXPECT_EQ(book.Levels(), c.levels);
        // One error line that names the key, the text kept aside, and the game plays on with
        // an empty book.
        ASSERT_EQ(log.ErrorCount(), c.corrupt ? 1u : 0u);
        EXPECT_EQ(store.HasKey("Records.corrupt"), c.corrupt);
        if (c.corrupt) {
            EXPECT_NE(log.lines.front().text.find("\"Records\""), std::string::npos);
            // Reading through stored is valid because every corrupt case in the table has a text;
            // a new one must have one too.
            EXPECT_EQ(store.GetString("Records.corrupt"), *c.stored);
            EXPECT_TRUE(book.Levels().empty());
        }
    }
}

TEST(RecordBookTest, AFinishIsANewBestOnlyWhenFasterAndEveryRecordOutlivesTheRun) {
    MemoryKeyValueStore store;
    CapturingLog log;
    {
        RecordBook book(store, log);
        book.Load();
        int changes = 0;
        Subscription s = book.OnChange().Subscribe([&] { ++changes; });
        EXPECT_TRUE(book.Record(2, 300.0, 1));
        EXPECT_FALSE(book.Record(2, 310.0, 1));
        // An equal time is not a new best, so the comparison is strict.
        EXPECT_FALSE(book.Record(2, 300.0, 1));
        EXPECT_TRUE(book.Record(2, 250.5, 2));
        // A slower finish that earned more stars by other par times keeps the best time.
        EXPECT_FALSE(book.Record(2, 260.0, 3));
        EXPECT_TRUE(book.Record(0, 99.0, 3));
        // Six calls to Record give six changes, three of which returned false. Listeners are told
        // of each of these finishes, not only of a new best.
        EXPECT_EQ(changes, 6);
        s.Dispose();
    }
    RecordBook reread(store, log);
    reread.Load();
    // Best time and stars are kept separately: level 2 has 250.5 from its fourth finish and 3
    // stars from the slower fifth one. The test never calls Save(), so Record alone is enough to
    // get them into the store.
    EXPECT_EQ(reread.Levels(), (std::vector<LevelRecord>{{0, 99.0, 3}, {2, 250.5, 3}}));
    EXPECT_EQ(reread.TotalStars(), 6);
    EXPECT_EQ(reread.Find(1), std::nullopt);
    EXPECT_EQ(log.ErrorCount(), 0u);
}

TEST(RecordBookTest, ThePlayingTimeBelongsToOneLevelAndWhatCannotBeReadBackIsNotWritten) {
    MemoryKeyValueStore store;
    CapturingLog log;
    {
        RecordBook book(store, log);
        book.Load();
        book.SetPlaying(8, 41.5);
        book.Save();
        // Neither a time nor a level the store would refuse is entered.
        EXPECT_FALSE(book.Record(1000, 10.0, 3));
        EXPECT_FALSE(book.Record(0, std::numeric_limits<double>::infinity(), 3));
        // This time is finite, so a check for infinity alone would let it through; the upper limit
        // on times has to stop it.
        EXPECT_FALSE(book.Record(0, 1e12, 3));
    }
    RecordBook reread(store, log);
    reread.Load();
    EXPECT_EQ(reread.PlayingSeconds(8), 41.5);
    // The same level of another round, or any other level, starts its clock at 0.
    EXPECT_EQ(reread.PlayingSeconds(1), 0.0);
    EXPECT_TRUE(reread.Levels().empty());
    // The refused calls to Record above must not log an error either, as both books write to this
    // log.
    EXPECT_EQ(log.ErrorCount(), 0u);
}

}  // namespace
}  // namespace rr
