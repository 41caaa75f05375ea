/*
 * Checks how ControlManager creates, hands out and drops controls. Two control types write every
 * callback into one shared trace, and the tests compare that trace with the expected order. Events
 * and timers registered for a control are then used to see that nothing of it keeps running once
 * it has left.
 */
#include "framework/core/control/ControlManager.h"

#include "framework/core/event/EventManager.h"
#include "framework/core/timer/TimerManager.h"
#include "support/FrameworkFixture.h"

#include <string>
#include <vector>

namespace brumbix {
namespace {

// Global, so it outlives each test; SetUp empties it, and tests empty it again just before the
// step they examine.
std::vector<std::string> g_Trace;

// N makes each instance a type of its own, which GetControl needs to tell controls apart, and
// marks its entries, as in "init1".
template <int N>
class CountingControl : public ControlBase {
public:
    void OnEvent(ObjectRef, const GameEventArgs&) { g_Trace.push_back("event" + std::to_string(N)); }

protected:
    void OnInit() override { g_Trace.push_back("init" + std::to_string(N)); }
    void OnEnter() override { g_Trace.push_back("enter" + std::to_string(N)); }
    void OnExit() override { g_Trace.push_back("exit" + std::to_string(N)); }
};

using ShopControl = CountingControl<1>;
using SpinControl = CountingControl<2>;

class ControlManagerTest : public test::FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        g_Trace.clear();
    }
    ControlManager& Controls() { return GameEntry::Control(); }
};

// Initialisation comes with the first request only, while Enter calls OnEnter each time, even
// twice in a row.
TEST_F(ControlManagerTest, OneInstancePerTypeInitialisedOnce) {
    ShopControl& shop = Controls().GetControl<ShopControl>();
    EXPECT_EQ(&Controls().GetControl<ShopControl>(), &shop);
    Controls().GetControl<SpinControl>();
    shop.Enter();
    shop.Enter();
    EXPECT_EQ(g_Trace, (std::vector<std::string>{"init1", "init2", "enter1", "enter1"}));
}

// Spin is made first, so the expected "exit2", "exit1" cannot be mistaken for an order by number.
// Shop was never entered and still gets its exit.
TEST_F(ControlManagerTest, ClearExitsEveryControlInCreationOrderAndTheNextRequestMakesANewOne) {
    Controls().GetControl<SpinControl>().Enter();
    Controls().GetControl<ShopControl>();
    g_Trace.clear();
    Controls().Clear();
    EXPECT_EQ(g_Trace, (std::vector<std::string>{"exit2", "exit1"}));
    g_Trace.clear();
    Controls().GetControl<ShopControl>();
    EXPECT_EQ(g_Trace, std::vector<std::string>{"init1"});
}

TEST_F(ControlManagerTest, AnExitingControlLosesItsTimers) {
    Frame();
    ShopControl& shop = Controls().GetControl<ShopControl>();
    SpinControl& spin = Controls().GetControl<SpinControl>();
    int shopRuns = 0;
    int spinRuns = 0;
    GameEntry::Timer().AddTimer(&shop, 0, 0, [&] { ++shopRuns; });
    // The second timer proves that the frames below do run timers, so a zero for the shop means
    // that its own was removed.
    GameEntry::Timer().AddTimer(&spin, 0, 0, [&] { ++spinRuns; });
    shop.Exit();
    Frame();
    Frame();
    EXPECT_EQ(shopRuns, 0);
    EXPECT_GT(spinRuns, 0);
}

// Clear calls OnExit and Shutdown does not, hence the two expected traces. The second pass
// requests a new control, since the first was dropped.
TEST_F(ControlManagerTest, ControlsDroppedByClearOrShutdownLeaveNoHandlerOrTimerBehind) {
    for (bool shutdown : {false, true}) {
        SCOPED_TRACE(shutdown ? "Shutdown" : "Clear");
        Frame();
        ShopControl& shop = Controls().GetControl<ShopControl>();
        GameEntry::Event().Subscribe(5, EventHandler::Of<&ShopControl::OnEvent>(&shop));
        GameEntry::Timer().AddTimer(&shop, 0, [] { g_Trace.push_back("timer"); });
        g_Trace.clear();
        if (shutdown) {
            Controls().Shutdown();
        } else {
            Controls().Clear();
        }
        // Gives a leftover handler or timer its chance to run; either would add "event1" or
        // "timer" to the trace.
        GameEntry::Event().FireNow(nullptr, 5);
        Frame();
        EXPECT_EQ(g_Trace, shutdown ? std::vector<std::string>{} : std::vector<std::string>{"exit1"});
        EXPECT_EQ(GameEntry::Event().Count(5), 0);
    }
}

} // namespace
} // namespace brumbix
