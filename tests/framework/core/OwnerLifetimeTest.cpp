#include "framework/core/event/EventManager.h"
#include "framework/core/timer/TimerManager.h"
#include "host/scene/Component.h"
#include "host/scene/GameObject.h"
#include "support/FrameworkFixture.h"

namespace brumbix {
namespace {

constexpr int kProbeEvent = 4242;

// Owns one repeating timer and one handler, as windows and sound agents do.
class TimedWidget : public host::CopyableComponent<TimedWidget> {
public:
    int ticks = 0;
    int heard = 0;

    void OnHeard(ObjectRef, const GameEventArgs&) { ++heard; }

protected:
    void OnCreate() override {
        GameEntry::Timer().AddTimer(ObjectRef(this), 0, -1, [this] { ++ticks; });
        GameEntry::Event().Subscribe(kProbeEvent, EventHandler::Of<&TimedWidget::OnHeard>(this));
    }
};

using OwnerLifetimeTest = test::FrameworkFixture;

TEST_F(OwnerLifetimeTest, DestroyingAnObjectEndsItsTimersAndHandlers) {
    host::World& world = Host().SceneWorld();
    host::GameObject& object = world.CreateObject("widget");
    TimedWidget& widget = object.AddComponent<TimedWidget>();
    Frame();
    Frame();
    ASSERT_GT(widget.ticks, 0);
    ASSERT_EQ(GameEntry::Event().Count(kProbeEvent), 1);
    const int timersBefore = GameEntry::Timer().Count();

    object.DestroyImmediate();

    EXPECT_EQ(GameEntry::Event().Count(kProbeEvent), 0);
    Frame(); // a timer left behind would call into the freed component here (caught by ASan)
    EXPECT_EQ(GameEntry::Timer().Count(), timersBefore - 1);
}

} // namespace
} // namespace brumbix
