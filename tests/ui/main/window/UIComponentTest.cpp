/*
 * Checks that the component hands its root and clone layer to the window manager, and which
 * tutorial events it sends when windows open and close. SetUp assembles the component by hand and
 * subscribes Heard to three events; the tests call OpenWindow or CloseWindow and compare the ids
 * in heard, whose order shows what was sent at once and what came a frame later.
 */
#include "ui/main/window/UIComponent.h"

#include "framework/core/event/EventManager.h"
#include "framework/services/ui/UIManager.h"
#include "game/state/event/UIEvent.h"
#include "host/scene/ComponentSettings.h"
#include "host/scene/World.h"
#include "host/ui/Canvas.h"
#include "support/FrameworkFixture.h"
#include "ui/main/window/UIInfo.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <vector>

namespace brumbix::test {
namespace {

class UIComponentTest : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        host::GameObject& holder = Host().SceneWorld().CreateObject("UI", nullptr, host::TransformKind::Rect);
        // The holder stays inactive while it is put together, so the component does not come alive
        // before ReadSettings has given it its two paths. The children those paths name are
        // created first.
        holder.SetActive(false);
        holder.CreateChild("UIRoot", host::TransformKind::Rect).AddComponent<host::Canvas>();
        holder.CreateChild("CloneLayer", host::TransformKind::Rect).AddComponent<host::Canvas>();
        component = &holder.AddComponent<UIComponent>();
        const nlohmann::json json = {{"root", "UIRoot"}, {"cloneLayer", "CloneLayer"}};
        host::ComponentSettings settings(json, "test");
        component->ReadSettings(settings);
        holder.SetActive(true);
        for (UIEvent id : {UIEvent::GuideCloseUI, UIEvent::GuideStart, UIEvent::ShowWelcome}) {
            GameEntry::Event().Subscribe(id, EventHandler::Of<&UIComponentTest::Heard>(this));
        }
    }
    void TearDown() override {
        // Unsubscribing comes before the base teardown, while the event manager is still there,
        // and removes handlers bound to this fixture.
        for (UIEvent id : {UIEvent::GuideCloseUI, UIEvent::GuideStart, UIEvent::ShowWelcome}) {
            GameEntry::Event().Unsubscribe(id, EventHandler::Of<&UIComponentTest::Heard>(this));
        }
        FrameworkFixture::TearDown();
    }
    void Heard(ObjectRef, const GameEventArgs& e) { heard.push_back(e.Id()); }

    UIComponent* component = nullptr;
    std::vector<int> heard;
};

TEST_F(UIComponentTest, ItGivesTheWindowManagerItsRootAndLayer) {
    EXPECT_EQ(component->GetRoot()->Name(), "UIRoot");
    EXPECT_EQ(component->GetCloneLayer()->Name(), "CloneLayer");
    // Getting a layer from the manager shows that the root reached it, not just that the component
    // stored it.
    EXPECT_NE(GameEntry::UI().GetLayer(LayerType::POPLayer), nullptr);
}

TEST_F(UIComponentTest, OpeningAWindowPausesTheTutorialUnlessItIsAGroupOrNetWindow) {
    component->OpenWindow(UIInfo::UIMainPartListWindow);
    component->OpenWindow(UIInfo::UIToastWindow);
    // Neither of the first two windows pauses the tutorial, so the single event expected below can
    // only come from the shop.
    EXPECT_TRUE(heard.empty());
    component->OpenWindow(UIInfo::UIShopWindow);
    EXPECT_EQ(heard, std::vector<int>{static_cast<int>(UIEvent::GuideCloseUI)});
}

TEST_F(UIComponentTest, ClosingTheLastPopUpRestartsTheTutorialNowAndWelcomesNextFrame) {
    // No window is open here, and closing still counts as the last pop-up going away. GuideStart
    // is heard before any frame runs, ShowWelcome only after Frame.
    component->CloseWindow();
    EXPECT_EQ(heard, std::vector<int>{static_cast<int>(UIEvent::GuideStart)});
    Frame();
    EXPECT_EQ(heard, (std::vector<int>{static_cast<int>(UIEvent::GuideStart),
                                       static_cast<int>(UIEvent::ShowWelcome)}));
}

} // namespace
} // namespace brumbix::test
