/*
 * Checks how a page's query text becomes start options. ParsePageQuery takes the query with or
 * without its leading question mark and returns a PageOptions, whose errors hold one line for an
 * option it could not use while the other options still count. Tables of queries drive most of the
 * checks, with SCOPED_TRACE naming the query that failed.
 */
#include <gtest/gtest.h>

#include "main/web/PageQuery.h"

namespace rr {
namespace {

TEST(PageQueryTest, OptionsOfTheCommandLineAreRead) {
    // The rows cover the spellings that must be accepted: new-game counts bare, with an empty
    // value or with 1; the empty piece between two ampersands is skipped; 4294967295 is the
    // largest 32-bit seed. Percent escapes are decoded in names and values alike: %61 is a and %75
    // is u, so the escaped row reads autoplay=full.
    const struct {
        const char* query;
        bool newGame;
        std::optional<std::uint32_t> seed;
        AutoplayMode autoplay;
    } cases[] = {
        {"", false, std::nullopt, AutoplayMode::None},
        {"?", false, std::nullopt, AutoplayMode::None},
        {"?new-game", true, std::nullopt, AutoplayMode::None},
        {"?new-game=&seed=7", true, 7u, AutoplayMode::None},
        {"seed=4294967295&autoplay=full", false, 4294967295u, AutoplayMode::Full},
        {"?autoplay=drive&&new-game=1", true, std::nullopt, AutoplayMode::Drive},
        {"?autoplay=none", false, std::nullopt, AutoplayMode::None},
        {"?%61utoplay=f%75ll", false, std::nullopt, AutoplayMode::Full},
        {"?still=off&seed=2", false, 2u, AutoplayMode::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        const PageOptions options = ParsePageQuery(c.query);
        EXPECT_EQ(options.newGame, c.newGame);
        EXPECT_EQ(options.seed, c.seed);
        EXPECT_EQ(options.autoplay, c.autoplay);
        EXPECT_TRUE(options.errors.empty());
    }
}

TEST(PageQueryTest, TheStillPictureIsTheRenderersChoiceUnlessAsked) {
    EXPECT_FALSE(ParsePageQuery("?new-game").stillPicture);
    EXPECT_EQ(ParsePageQuery("?still=off").stillPicture, false);
    // When an option is repeated, the last one wins.
    EXPECT_EQ(ParsePageQuery("?still=off&still=on").stillPicture, true);
}

TEST(PageQueryTest, TheConsoleIsQuietUnlessVerboseIsAsked) {
    EXPECT_FALSE(ParsePageQuery("?new-game&seed=3").verbose);
    for (const char* query :
         {"?verbose", "?new-game&verbose", "?verbose=1&seed=2", "verbose=true"}) {
        SCOPED_TRACE(query);
        const PageOptions options = ParsePageQuery(query);
        EXPECT_TRUE(options.verbose);
        EXPECT_TRUE(options.errors.empty());
    }
}

TEST(PageQueryTest, UnknownOptionsAndBadValuesAreOneLineEachAndIgnored) {
    // Here said is a piece of the expected error line. 4294967296 is one past the largest 32-bit
    // seed, and 12abc shows that digits followed by other characters are not read as 12. The
    // cut-off escape in a%2 is quoted back as it was typed.
    const struct {
        const char* query;
        const char* said;
    } cases[] = {
        {"?fly", "unknown page option \"fly\""},
        {"?seed=", "seed"},
        {"?seed=-1", "seed"},
        {"?seed=4294967296", "seed"},
        {"?seed=12abc", "seed"},
        {"?autoplay=fast", "\"fast\""},
        {"?new-game=no", "new-game"},
        {"?a%2", "unknown page option \"a%2\""},
        {"?still=no", "still"},
        {"?still", "still"},
        {"?verbose=yes", "verbose"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        // A good option follows each bad one, to show that reading goes on after an error.
        const PageOptions options = ParsePageQuery(std::string(c.query) + "&autoplay=drive");
        // Stops the test here on a mismatch, since errors[0] is read next.
        ASSERT_EQ(options.errors.size(), 1u);
        EXPECT_NE(options.errors[0].find(c.said), std::string::npos) << options.errors[0];
        EXPECT_FALSE(options.newGame);
        EXPECT_FALSE(options.seed);
        EXPECT_EQ(options.autoplay, AutoplayMode::Drive) << "the good options still count";
        EXPECT_FALSE(options.stillPicture);
    }
}

}  // namespace
}  // namespace rr
