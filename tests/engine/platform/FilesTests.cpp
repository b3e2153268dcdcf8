/*
 * Writes, breaks and locks files in a temporary folder to check what is left on disk afterwards. A
 * write either replaces the whole file or leaves the old one alone, and a data folder is held for
 * as long as its DataFolder object lives.
 */
#include "engine/platform/StartupError.h"
#include "engine/platform/storage/DataFolder.h"
#include "engine/platform/storage/Files.h"
#include "engine/platform/storage/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

namespace fs = std::filesystem;

struct FilesTest : testing::Test {
    TemporaryFolder folder;
    // The saves folder does not exist yet, so the first write has to create it.
    fs::path path = folder.GetPath() / "saves/player";
};

TEST_F(FilesTest, ReplacesAFileAndKeepsTheOneBefore) {
    EXPECT_EQ(Files::Read(path), std::nullopt);
    for (const char* content : {"first", "second", "third"})
        Files::WriteAtomically(path, content, {.isPrivate = true, .keepPrevious = true});

    EXPECT_EQ(Files::Read(path), "third");
    // One step back only: "first" is gone after the third write.
    EXPECT_EQ(Files::Read(Files::GetPreviousPath(path)), "second");
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    // A missing file is an empty result, but a folder in its place is an error.
    EXPECT_THROW(Files::Read(path.parent_path()), FileError);
}

TEST_F(FilesTest, AFailedWriteLeavesTheOldContentAndNoLitter) {
    using enum Files::WriteFault;
    Files::WriteAtomically(path, "old");
    for (const Files::WriteFault fault : {Create, Write, DiskFull, Sync, Rename}) {
        // Lasts for one round of the loop, so the faults do not add up.
        const Files::ScopedWriteFault failing{fault};
        EXPECT_THROW(Files::WriteAtomically(path, "something new"), FileError);
        EXPECT_EQ(Files::Read(path), "old");
        // The file itself is the one entry, with no half-written file beside it.
        EXPECT_EQ(std::distance(fs::directory_iterator{path.parent_path()}, {}), 1);
    }
}

TEST_F(FilesTest, OnlyPathsThatStayInsideAreSafe) {
    for (const char* safe : {"a", "bundles/a.b.zip", "..a/b.."})
        EXPECT_TRUE(Files::IsSafeRelativePath(safe)) << safe;
    for (const char* unsafe : {"", ".", "..", "/etc", "a/../../b", "a/..", "a/", "a\\b"})
        EXPECT_FALSE(Files::IsSafeRelativePath(unsafe)) << unsafe;
    // The length keeps the null character and what follows it. Without it this would be just "..".
    EXPECT_FALSE(Files::IsSafeRelativePath({"..\0a", 4}));
}

TEST_F(FilesTest, ADataFolderHasOneHolderAtATime) {
    {
        const DataFolder first{path};
        EXPECT_THROW(DataFolder{path}, StartupError);
    }
    // The holder above went out of scope, which freed the folder.
    EXPECT_NO_THROW(DataFolder{path});
    // The lock is a file, so no folder can be made below it.
    EXPECT_THROW(DataFolder{path / "lock/below-a-file"}, StartupError);
}

} // namespace
} // namespace Engine
