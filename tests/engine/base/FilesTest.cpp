/*
 * Checks the order in which search paths are tried, the record of failed reads, and which names
 * count as plain file names.
 */
#include <gmock/gmock.h>

#include "engine/base/Files.h"
#include "engine/base/Missing.h"
#include "engine/base/TempFolder.h"

namespace engine {
namespace {

TEST(Files, TheFirstSearchPathWinsAndAFailedReadIsRecorded) {
    const TempFolder folder;
    ASSERT_TRUE(writeFileAtomically(folder.path() + "old/a.txt", "old a"));
    ASSERT_TRUE(writeFileAtomically(folder.path() + "old/b.txt", "old b"));
    ASSERT_TRUE(writeFileAtomically(folder.path() + "new/a.txt", "new a"));
    // One path ends in a slash and the other does not, and both must work. Only a.txt is in both
    // folders, so it shows which wins.
    Files::shared().setSearchPaths({folder.path() + "new", folder.path() + "old/"});

    EXPECT_EQ(Files::shared().read("a.txt"), "new a");
    EXPECT_EQ(Files::shared().read("b.txt"), "old b");
    EXPECT_EQ(Files::shared().read("c.txt"), std::nullopt);
    EXPECT_THAT(takeMissing(), testing::ElementsAre("file c.txt"));
}

TEST(Files, APlainFileNameCannotLeaveItsFolder) {
    // Dots inside a name are allowed; only a whole name of one or two dots is refused.
    for (const char* name : {"a.png", "春节", "a..b"}) EXPECT_TRUE(isPlainFileName(name)) << name;
    for (const char* name : {"", ".", "..", "../a", "/a", "a\\b", "a\nb"}) EXPECT_FALSE(isPlainFileName(name)) << name;
}

}  // namespace
}  // namespace engine
