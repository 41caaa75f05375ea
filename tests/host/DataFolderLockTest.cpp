/*
 * Checks that a data folder's lock has one holder at a time, is released with the object that
 * holds it, and explains in its error why it could not be taken.
 */
#include "host/DataFolderLock.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <string>

namespace brumbix::host {
namespace {

TEST(DataFolderLockTest, OneHolderAtATimeAndTheLockGoesWithItsHolder) {
    test::TempFolder folder;
    Result<std::unique_ptr<DataFolderLock>> taken = DataFolderLock::Take(folder.Path());
    ASSERT_TRUE(taken) << taken.error();
    // Moved out so that this pointer is the sole owner; the reset further down then really
    // releases the lock.
    std::unique_ptr<DataFolderLock> first = std::move(taken).value();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / DataFolderLock::FileName));

    // A second open of the lock file, even in this process, is a second game.
    const Result<std::unique_ptr<DataFolderLock>> second = DataFolderLock::Take(folder.Path());
    EXPECT_FALSE(second);
    EXPECT_NE(second.error().find("another game is running on the data folder " + folder.Path().string()),
              std::string::npos)
        << second.error();

    // The failed second attempt must not have disturbed the lock, and the next one must succeed.
    first.reset();
    const Result<std::unique_ptr<DataFolderLock>> again = DataFolderLock::Take(folder.Path());
    EXPECT_TRUE(again) << again.error();
}

TEST(DataFolderLockTest, AFolderThatCannotHoldTheLockFileSaysWhy) {
    test::TempFolder folder;
    // Take does not create the folder, so making the file inside it fails.
    const Result<std::unique_ptr<DataFolderLock>> taken = DataFolderLock::Take(folder.Path() / "missing");
    EXPECT_FALSE(taken);
    EXPECT_NE(taken.error().find("cannot make the lock file"), std::string::npos) << taken.error();
}

} // namespace
} // namespace brumbix::host
