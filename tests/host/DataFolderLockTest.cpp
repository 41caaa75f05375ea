#include "host/DataFolderLock.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <string>

namespace brumbix::host {
namespace {

TEST(DataFolderLockTest, OneHolderAtATimeAndTheLockGoesWithItsHolder) {
    test::TempFolder folder;
    std::string error;
    auto first = DataFolderLock::Take(folder.Path(), error);
    ASSERT_NE(first, nullptr) << error;
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / DataFolderLock::FileName));

    // A second open of the lock file, even in this process, is a second game.
    EXPECT_EQ(DataFolderLock::Take(folder.Path(), error), nullptr);
    EXPECT_NE(error.find("another game is running on the data folder " + folder.Path().string()),
              std::string::npos)
        << error;

    first.reset();
    error.clear();
    EXPECT_NE(DataFolderLock::Take(folder.Path(), error), nullptr) << error;
}

TEST(DataFolderLockTest, AFolderThatCannotHoldTheLockFileSaysWhy) {
    test::TempFolder folder;
    std::string error;
    EXPECT_EQ(DataFolderLock::Take(folder.Path() / "missing", error), nullptr);
    EXPECT_NE(error.find("cannot make the lock file"), std::string::npos) << error;
}

} // namespace
} // namespace brumbix::host
