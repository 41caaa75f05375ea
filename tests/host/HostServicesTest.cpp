/*
 * Checks that HostServices passes its clock and folder settings on to its parts, and how FrameTime
 * counts fixed steps.
 */
#include "host/HostServices.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace brumbix::host {
namespace {

TEST(HostServicesTest, OpenShiftsTheClockAndKeepsTheStoreInTheWritableFolder) {
    test::TempFolder folder;
    {
        // The inner scope destroys the host before the file is read again. No commit is called, so
        // closing must save the value.
        auto host =
            HostServices::Open(Folders::Make(folder.Path(), {}), 3600.0, FrameTime::Mode::Fixed, 0.05f);
        EXPECT_EQ(host->WallClock().ShiftSeconds(), 3600.0);
        EXPECT_TRUE(host->Preferences().IsPersistent());
        EXPECT_EQ(host->Time().GetMode(), FrameTime::Mode::Fixed);
        host->Preferences().SetInt("k", 5);
    }
    EXPECT_EQ(PreferencesStore::Open(folder.Path() / "Preferences.sqlite")->GetInt("k"), 5);
}

TEST(FrameTimeTest, FixedStepsAreExactAndTimeScaleStopsOnlyScaledTime) {
    FrameTime time(FrameTime::Mode::Fixed, 0.5f);
    time.SetTimeScale(0.0f);
    for (int i = 0; i < 4; ++i) {
        time.BeginFrame();
    }
    // A fixed step longer than the window's cap of a third of a second is kept as asked.
    EXPECT_EQ(time.UnscaledDeltaTime(), 0.5f);
    EXPECT_EQ(time.UnscaledTime(), 2.0);
    // One step behind the unscaled time: after four frames of 0.5 it stands at 3 steps, not 4.
    EXPECT_EQ(time.RealTimeSinceStartup(), 1.5);
    EXPECT_EQ(time.DeltaTime(), 0.0f);
    EXPECT_EQ(time.Time(), 0.0);
    EXPECT_EQ(time.FrameCount(), 4);
}

} // namespace
} // namespace brumbix::host
