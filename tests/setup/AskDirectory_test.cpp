// The directory answer: one "/" at its end, "~" for the home directory, the 255-byte limit.
#include "setup/AskDirectory.h"

#include <gtest/gtest.h>

namespace tavrok::setup {
namespace {

TEST(DirectoryWithOneSeparator, EndsWithExactlyOneSlash) {
    const struct {
        std::string typed;
        std::string stored;
    } cases[] = {
        {"/opt/quake", "/opt/quake/"},
        {"/opt/quake/", "/opt/quake/"},
        {"/opt/quake///", "/opt/quake/"},
        {"quake", "quake/"},
        {"/", "/"},
        {"//", "/"},
        {"", "./"},
        {"~", "/home/b/"},
        {"~/", "/home/b/"},
        {"~/quake", "/home/b/quake/"},
        {"~other/quake", "~other/quake/"},  // another user's home is not looked up
        {"a/~/b", "a/~/b/"},
        {"C:\\Quake\\", "C:\\Quake\\/"},  // a backslash is a character of a Linux name
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DirectoryWithOneSeparator(c.typed, "/home/b"), c.stored) << c.typed;
    }
    EXPECT_EQ(DirectoryWithOneSeparator("~/quake", ""), "~/quake/");
}

TEST(DirectoryWithOneSeparator, TheSlashFitsIn255Bytes) {
    EXPECT_EQ(DirectoryWithOneSeparator(std::string(255, 'a'), ""), std::string(254, 'a') + "/");
    EXPECT_EQ(DirectoryWithOneSeparator(std::string(254, 'a') + "/", ""),
              std::string(254, 'a') + "/");
    // A two-byte character at the cut goes whole.
    const std::string cutInside = std::string(253, 'a') + "\xc3\xa9";
    EXPECT_EQ(DirectoryWithOneSeparator(cutInside, ""), std::string(253, 'a') + "/");
    // A "/" just before the cut is not doubled.
    EXPECT_EQ(DirectoryWithOneSeparator(std::string(253, 'a') + "/b", ""),
              std::string(253, 'a') + "/");
    // "~" made long by the home directory.
    EXPECT_EQ(DirectoryWithOneSeparator("~/" + std::string(250, 'q'), "/home/b").size(), 255u);
}

}  // namespace
}  // namespace tavrok::setup
