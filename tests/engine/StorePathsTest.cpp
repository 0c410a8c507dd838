/*
 * Checks where the save file goes for given data-home and home settings, passed in as arguments so
 * that the real environment plays no part.
 */
#include <gtest/gtest.h>

#include "engine/StorePaths.h"

namespace rr {
namespace {

TEST(StorePathsTest, DefaultSavePathFollowsTheDataHomeRules) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // Only an absolute data home is used; an unset, empty or relative one falls back to home.
    const Case cases[] = {
        {"/data", "/home/ann", "/data/railring/save.db"},
        {nullptr, "/home/ann", "/home/ann/.local/share/railring/save.db"},
        {"", "/home/ann", "/home/ann/.local/share/railring/save.db"},
        {"relative/data", "/home/ann", "/home/ann/.local/share/railring/save.db"},
        {nullptr, nullptr, "railring/save.db"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StorePaths::DefaultSavePath(c.xdg, c.home).string(), c.expected)
            << (c.xdg ? c.xdg : "(unset)") << " " << (c.home ? c.home : "(unset)");
    }
}

}  // namespace
}  // namespace rr
