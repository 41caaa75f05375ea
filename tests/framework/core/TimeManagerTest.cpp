/*
 * Checks that the time counters follow real time, change only with a step and stay precise over
 * hours. A frame has two halves: BeginFrame moves the host's clock, then GameEntry::Update lets
 * the time manager take the new reading. Most tests use the shared fixture's frame, while
 * LongRunTimeTest builds its own host with a fixed step of 0.3 s to cover hours quickly.
 */
#include "framework/core/time/TimeManager.h"

#include "support/FrameworkFixture.h"

#include <cstdint>

namespace brumbix {
namespace {

using TimeManagerTest = test::FrameworkFixture;

TEST_F(TimeManagerTest, CountsRealTimeFromTheFirstStepEvenWhenTimeStandsStill) {
    TimeManager& time = GameEntry::Time();
    EXPECT_EQ(time.TotalSeconds(), 0u);
    EXPECT_EQ(time.TotalMilliseconds(), 0u);
    // Scale zero stops DeltaTime, yet the totals must go on, as they count unscaled time.
    time.SetTimeScale(0.0f);
    EXPECT_EQ(Host().Time().TimeScale(), 0.0f);
    for (int i = 0; i < 91; ++i) { // 90 steps of 1/45 s after the first frame
        Frame();
    }
    EXPECT_EQ(time.TotalSeconds(), 2u);
    EXPECT_NEAR(static_cast<double>(time.TotalMilliseconds()), 2000.0, 1.0);
    EXPECT_EQ(time.DeltaTime(), 0.0f);
    EXPECT_GT(time.UnscaledDeltaTime(), 0.0f);
}

TEST_F(TimeManagerTest, ReadersWithinAFrameSeeTheSameCounters) {
    Frame();
    Frame();
    const std::uint64_t ms = GameEntry::Time().TotalMilliseconds();
    Host().Time().BeginFrame(); // the engine's clock moves on; the counters wait for the next step
    EXPECT_EQ(GameEntry::Time().TotalMilliseconds(), ms);
    // Both deltas are zero and the counter still rises, so it is read from the host's clock and
    // not summed from these arguments.
    GameEntry::Update(0.0f, 0.0f);
    EXPECT_GT(GameEntry::Time().TotalMilliseconds(), ms);
}

// A run long enough that single precision could only count in 2 ms steps.
class LongRunTimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Host = std::make_unique<host::HostServices>(host::Folders::Make(m_Folder.Path(), {}), nullptr,
                                                      host::FrameTime::Mode::Fixed, 0.3f);
        GameEntry::Create(&CreateFrameworkModule, *m_Host);
    }
    // Runs before the members are destroyed, so the modules go while their host still exists.
    void TearDown() override { GameEntry::Destroy(); }

    void Frame() {
        m_Host->Time().BeginFrame();
        GameEntry::Update(m_Host->Time().DeltaTime(), m_Host->Time().UnscaledDeltaTime());
    }

    test::TempFolder m_Folder;
    std::unique_ptr<host::HostServices> m_Host;
};

TEST_F(LongRunTimeTest, MillisecondsKeepTheirPrecisionAfterHours) {
    for (int i = 0; i < 70000; ++i) { // 21000 s, past 4.6 hours
        Frame();
    }
    for (int i = 0; i < 20; ++i) {
        const std::uint64_t before = GameEntry::Time().TotalMilliseconds();
        Frame();
        const std::uint64_t step = GameEntry::Time().TotalMilliseconds() - before;
        // A step is 300 ms; one either way allows for cutting to whole milliseconds.
        EXPECT_TRUE(step >= 299 && step <= 301) << step;
    }
    // Of the 70020 frames the first counts as zero, so 70019 * 0.3 = 21005.7 s.
    EXPECT_NEAR(static_cast<double>(GameEntry::Time().TotalSeconds()), 70019 * 0.3, 1.0);
}

} // namespace
} // namespace brumbix
