/*
 * Drives the window manager through opening, layering, grouping, parking, loading and closing.
 * Most tests open windows by descriptor and then compare the trace, a list into which window
 * hooks, open callbacks and host notifications all write, so the order between the three is tested
 * along with the calls themselves. Loads complete during the open call unless deferLoads is set;
 * then they wait in pending until a test completes them, which is how the states in between are
 * reached. Descriptors are compared by address, so a test has to pass the same object again to
 * mean the same window.
 */
#include "UITestWindows.h"
#include "framework/core/event/EventManager.h"
#include "framework/core/pool/ReferencePool.h"
#include "framework/core/pool/ReferencePoolInfo.h"
#include "framework/core/time/TimeManager.h"
#include "framework/core/timer/TimerManager.h"
#include "framework/services/localization/LocalizationManager.h"
#include "framework/services/resource/ResourceManager.h"
#include "framework/services/ui/UIGroup.h"
#include "framework/services/ui/UILayer.h"
#include "host/scene/RectTransform.h"

#include <fstream>
#include <gtest/gtest.h>

namespace brumbix::test {

// Registration lets a template name its logic class as text, as the one written to disk further
// down does with Game.UI.TraceWindow.
BRUMBIX_REGISTER_UI(TraceWindow);

namespace {

using Trace = std::vector<std::string>;

class UIManagerTest : public UIFixture {
protected:
    void SetUp() override {
        // The base fixture goes first, since AddWindow builds on what it sets up. The trace is
        // cleared last so that a test sees just its own entries.
        UIFixture::SetUp();
        for (const UIPathData* pathData : {&main, &parts, &skills, &zoom, &shop, &set, &toast, &tip}) {
            AddWindow(*pathData);
        }
        trace.clear();
    }
    // Runs frames until the framework clock has moved by at least ms.
    void Advance(std::uint64_t ms) {
        // The end is fixed before the first frame, and whole frames run until it is reached, so
        // the clock may overshoot by part of a frame. Tests that check a delay leave a margin for
        // that on both sides.
        const std::uint64_t end = GameEntry::Time().TotalMilliseconds() + ms;
        while (GameEntry::Time().TotalMilliseconds() < end) {
            Frame();
        }
    }

    const UIPathData main =
        UIPathData::Init("Main/UIMainWindow.prefab", "UIMainWindow", LayerType::VIEWLayer);
    // The group name is that of the main window, which makes this list and the skill list members
    // of the group that main leads, although they sit on another layer.
    const UIPathData parts =
        UIPathData::Init("Main/UIMainPartListWindow.prefab", "UIMainWindow", LayerType::VIEWGroupLayer);
    const UIPathData skills =
        UIPathData::Init("Main/UIMainSkillListWindow.prefab", "UIMainWindow", LayerType::VIEWGroupLayer);
    const UIPathData zoom = UIPathData::Init("Main/UIZoomWindow.prefab", LayerType::VIEWLayer);
    const UIPathData shop = UIPathData::Init("Main/UIShopWindow.prefab", LayerType::POPLayer);
    const UIPathData set = UIPathData::Init("Main/UISetWindow.prefab", LayerType::POPLayer);
    // The one shared descriptor that may show several instances at once; the others refuse a
    // second opening while the first is loading or showing.
    const UIPathData toast =
        UIPathData::Init("Common/UIToastWindow.prefab", LayerType::NETLayer, InstanceType::Multiply);
    const UIPathData tip = UIPathData::Init("Common/UIDialogOkAndCancelWindow.prefab", LayerType::TIPLayer);
};

TEST_F(UIManagerTest, NineHiddenLayersUnderTheRoot) {
    ASSERT_EQ(root->ChildCount(), 9u);
    for (int k = 1; k <= 9; ++k) {
        const UILayer* layer = UI().GetLayer(static_cast<LayerType>(k));
        ASSERT_NE(layer, nullptr) << k;
        // Layer values start at 1 and child indices at 0. For k = 3 the layer is child 2, its
        // windows start at display order 20000 and its canvas sorts at 3, so the ranges of
        // neighbouring layers lie 10000 apart.
        EXPECT_EQ(layer->AttachedParent(), root->GetChild(static_cast<std::size_t>(k - 1)));
        EXPECT_EQ(layer->AttachedParent()->Name(), LayerTypeName(static_cast<LayerType>(k)));
        EXPECT_FALSE(layer->AttachedParent()->ActiveSelf());
        EXPECT_EQ(layer->DisplayOrders(), (k - 1) * 10000);
        const auto* canvas = layer->AttachedParent()->GetComponent<host::Canvas>();
        ASSERT_NE(canvas, nullptr);
        EXPECT_EQ(canvas->SortingOrder(), k);
        EXPECT_TRUE(canvas->OverrideSorting());
    }
    // MAX marks the end of the range and has no layer, so a lookup with it gives null.
    EXPECT_EQ(UI().GetLayer(LayerType::MAX), nullptr);
}

TEST_F(UIManagerTest, HookOrderOfANewThenAReusedWindow) {
    int userData = 7;
    UI().OpenWindow(shop, &userData, Action("shop"));
    // A first opening runs the creation hooks, then OnOpen, then the caller's callback, and tells
    // the host last. The callback can therefore rely on a window that has already handled its
    // OnOpen.
    EXPECT_EQ(trace, (Trace{"UIShopWindow:InitWidget", "UIShopWindow:OnInit", "UIShopWindow:OnActivate",
                            "UIShopWindow:OnOpen", "action:shop", "host:OpenWindow UIShopWindow"}));
    auto* window = static_cast<TraceWindow*>(Window(shop));
    ASSERT_NE(window, nullptr);
    // The argument arrives as the caller's own pointer with its type, not as a copy of the int, so
    // the caller must keep the value alive for as long as the window reads it.
    EXPECT_EQ(window->lastUserData.As<int>(), &userData);
    EXPECT_EQ(window->PathData(), &shop);
    host::GameObject* object = window->WindowObject();
    EXPECT_EQ(object->Parent(), UI().GetLayer(LayerType::POPLayer)->AttachedParent());
    // Layers start hidden, so opening a window also has to switch its layer on.
    EXPECT_TRUE(object->Parent()->ActiveSelf());
    EXPECT_EQ(object->GetRectTransform()->AnchorMax(), (host::Vector2{1, 1}));

    trace.clear();
    UI().CloseWindowInstance(window);
    // Closing parks the window: it is moved inactive under the clone layer and counts as loaded
    // but not as shown.
    EXPECT_EQ(trace, (Trace{"UIShopWindow:OnClose", "UIShopWindow:OnDeactivate", "host:CloseWindow"}));
    EXPECT_EQ(object->Parent(), cloneLayer);
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_FALSE(UI().IsUIShow(shop));
    EXPECT_TRUE(UI().IsUILoaded(shop));

    trace.clear();
    UI().OpenWindow(shop, nullptr, Action("again"));
    // A reused window skips InitWidget and OnInit. Setup that must happen at each opening
    // therefore belongs in OnActivate or OnOpen.
    EXPECT_EQ(trace, (Trace{"UIShopWindow:OnActivate", "UIShopWindow:OnOpen", "action:again",
                            "host:OpenWindow UIShopWindow"}));
    EXPECT_EQ(Window(shop), window) << "the parked window and its logic object are reused";

    // Closing a window that is not showing parks nothing a second time.
    UI().CloseWindowInstance(window);
    trace.clear();
    UI().CloseWindowInstance(window);
    EXPECT_EQ(trace, (Trace{"host:CloseWindow"}));
    UI().OpenWindow(shop);
    UI().OpenWindow(set);
    // Two pop-ups with different names show side by side, so the pop layer is not one of the mutex
    // layers.
    EXPECT_EQ(UI().GetLayer(LayerType::POPLayer)->ShowUICount(), 2);
}

TEST_F(UIManagerTest, MutexLayerClosesWindowsOfOtherNames) {
    // Opened and closed once so that a parked instance exists; the opening under test below then
    // takes the reuse path.
    UI().OpenWindow(zoom);
    UI().CloseWindow(zoom);
    UI().OpenWindow(main);
    trace.clear();
    // Reused: the other window closes before any hook of the opening one.
    UI().OpenWindow(zoom);
    EXPECT_EQ(trace,
              (Trace{"UIMainWindow:OnClose", "UIMainWindow:OnDeactivate", "host:CloseWindow",
                     "UIZoomWindow:OnActivate", "UIZoomWindow:OnOpen", "host:OpenWindow UIZoomWindow"}));

    // New: its creation runs during the copy, then the others close, then it opens.
    trace.clear();
    // The part list finds its layer empty and closes nothing. The skill list then displaces it,
    // and the closing hooks fall between OnActivate and OnOpen of the new window.
    UI().OpenWindow(parts);
    UI().OpenWindow(skills);
    EXPECT_EQ(trace,
              (Trace{"UIMainPartListWindow:InitWidget", "UIMainPartListWindow:OnInit",
                     "UIMainPartListWindow:OnActivate", "UIMainPartListWindow:OnOpen",
                     "host:OpenWindow UIMainPartListWindow", "UIMainSkillListWindow:InitWidget",
                     "UIMainSkillListWindow:OnInit", "UIMainSkillListWindow:OnActivate",
                     "UIMainPartListWindow:OnClose", "UIMainPartListWindow:OnDeactivate", "host:CloseWindow",
                     "UIMainSkillListWindow:OnOpen", "host:OpenWindow UIMainSkillListWindow"}));

    // Windows of the same name stay.
    const UIPathData twin = UIPathData::Init("Main/UIMainSkillListWindow.prefab", LayerType::VIEWGroupLayer,
                                             InstanceType::Multiply);
    // The twin is a separate descriptor with the same prefab name. Both windows stay, which shows
    // that the mutex rule compares names and not descriptors.
    AddWindow(twin);
    UI().OpenWindow(twin);
    EXPECT_EQ(UI().GetLayer(LayerType::VIEWGroupLayer)->ShowUICount(), 2);
}

TEST_F(UIManagerTest, AGroupClosesWithItsLeader) {
    UI().OpenWindow(main);
    UI().OpenWindow(parts);
    UI().OpenWindow(skills);
    UIGroup* group = UI().GetGroup("UIMainWindow");
    ASSERT_NE(group, nullptr);
    // The leader is not in its own member list. The part list remains a member after the skill
    // list has displaced it, so membership does not mean that a window is showing.
    EXPECT_EQ(group->MemberList, (std::vector<const UIPathData*>{&parts, &skills}));
    EXPECT_FALSE(UI().IsUIShow(parts));

    // Closing the leader by descriptor leaves the group.
    UI().CloseWindow(main);
    EXPECT_EQ(UI().GetGroup("UIMainWindow"), group);
    EXPECT_TRUE(UI().IsUIShow(skills));

    // Closing the leader's instance closes the showing members and ends the group.
    UI().OpenWindow(main);
    trace.clear();
    UI().CloseWindowInstance(Window(main));
    // Members close before the leader. The part list is missing from the trace because it was
    // already hidden, and a hidden member gets no second round of closing hooks.
    EXPECT_EQ(trace, (Trace{"UIMainSkillListWindow:OnClose", "UIMainSkillListWindow:OnDeactivate",
                            "host:CloseWindow", "UIMainWindow:OnClose", "UIMainWindow:OnDeactivate",
                            "host:CloseWindow"}));
    EXPECT_EQ(UI().GetGroup("UIMainWindow"), nullptr);
    // An empty name must find nothing, or windows without a group would end up sharing one.
    EXPECT_EQ(UI().GetGroup(""), nullptr);

    // A window on the main window's mutex layer closes it, and through its group its lists.
    UI().OpenWindow(main);
    UI().OpenWindow(skills);
    // Zoom shares a mutex layer with main but not with the skill list. The list goes because main
    // is closed as an instance, which takes its group along.
    UI().OpenWindow(zoom);
    EXPECT_FALSE(UI().IsUIShow(main));
    EXPECT_FALSE(UI().IsUIShow(skills));
    EXPECT_TRUE(UI().IsUIShow(zoom));
}

TEST_F(UIManagerTest, SingleAndMultiplyWindows) {
    LogCapture console;
    deferLoads = true;
    UI().OpenWindow(shop, nullptr, Action("first"));
    // The first load is still pending, and that alone is enough for a single window to refuse the
    // second opening.
    UI().OpenWindow(shop, nullptr, Action("second"));
    EXPECT_TRUE(console.Has(host::ConsoleLevel::Warning,
                            "Instance already loading or showing for ui info name UIShopWindow, whose "
                            "instance type is single."));
    FinishLoads();
    // The callback of a refused opening is dropped, so code that waits for it would wait forever.
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "action:second"), 0);
    EXPECT_EQ(Windows(shop).size(), 1u);

    // Multiply: a parked instance first, else a fresh load.
    deferLoads = false;
    UI().OpenWindow(toast);
    UI().OpenWindow(toast);
    ASSERT_EQ(Windows(toast).size(), 2u);
    UIWindow* first = Windows(toast)[0];
    UI().CloseWindowInstance(first);
    EXPECT_TRUE(UI().IsUIShow(toast));
    UI().OpenWindow(toast);
    // The parked instance is appended when it shows again, so the list follows the order of
    // opening and not of creation.
    EXPECT_EQ(Windows(toast).back(), first);
    UI().HandleLayerFunction(LayerType::NETLayer, LayerFunctionType::CloseAllUI, nullptr);
    EXPECT_FALSE(UI().IsUIShow(toast));
}

// A pooled open argument stays with the window that took it; one that no window takes (a second single
// window, a window without template or logic) goes back to its pool.
TEST_F(UIManagerTest, AnOwnedOpenArgumentGoesBackWhenNoWindowTakesIt) {
    struct OpenArgument final : IReference {
        void Clear() override {}
    };
    // Sums the references in use over the pools whose type name contains OpenArgument. Matching
    // part of the name is needed because a local type's full name carries its surroundings and
    // differs between compilers.
    const auto using_ = [] {
        int count = 0;
        for (const ReferencePoolInfo& info : ReferencePool::GetAllReferencePoolInfos()) {
            if (info.TypeName.find("OpenArgument") != std::string::npos) {
                count += info.UsingReferenceCount;
            }
        }
        return count;
    };
    LogCapture console;
    OpenArgument* taken = ReferencePool::Acquire<OpenArgument>();
    UI().OpenWindowOwning(shop, taken, nullptr);
    EXPECT_EQ(Windows(shop).size(), 1u);
    EXPECT_EQ(using_(), 1);
    // The acquire raises the count to 2 for the length of the call. Reading 1 afterwards means the
    // refused argument went back while the one held by the open window stayed out.
    UI().OpenWindowOwning(shop, ReferencePool::Acquire<OpenArgument>(), Action("refused"));
    EXPECT_EQ(using_(), 1);
    const UIPathData missing = UIPathData::Init("Main/UINothing.prefab", LayerType::POPLayer);
    UI().OpenWindowOwning(missing, ReferencePool::Acquire<OpenArgument>(), Action("missing"));
    EXPECT_EQ(using_(), 1);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "action:refused"), 0);
    // The two failures differ for the caller: a refused second opening drops the callback, while a
    // missing template still runs it.
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "action:missing"), 1);
    // The test window keeps its argument; a real one gives it back.
    ReferencePool::Release(taken);
}

TEST_F(UIManagerTest, InputIsOffWhileAnyWindowLoads) {
    deferLoads = true;
    UI().OpenWindow(shop);
    UI().OpenWindow(tip);
    EXPECT_FALSE(dispatcher->Enabled());
    EXPECT_EQ(UI().WaitCount(), 2);
    EXPECT_TRUE(UI().IsUILoading(shop));
    EXPECT_TRUE(UI().IsUIShowOrLoading(tip));
    // Holds back the load of the tip window, which was queued last, so that FinishLoads completes
    // the shop window alone. Input has to stay off for the one still missing although a window is
    // already showing.
    auto last = std::move(pending.back());
    pending.pop_back();
    FinishLoads();
    EXPECT_FALSE(dispatcher->Enabled());
    EXPECT_TRUE(UI().IsUIShow(shop));
    // Each pending entry pairs the loaded template with the function that receives it; calling
    // that function by hand completes this load.
    last.second(std::move(last.first));
    EXPECT_TRUE(dispatcher->Enabled());
    EXPECT_EQ(UI().WaitCount(), 0);
    EXPECT_TRUE(UI().IsShowPop());
}

// Regression: every part upgrade opens a tap effect, and its load dropped a second tap a frame later.
TEST_F(UIManagerTest, AnEffectWindowLoadingOrFailingKeepsInputOn) {
    deferLoads = true;
    UI().OpenWindow(toast);
    // The toast counts as waiting and yet leaves input on, so WaitCount above zero does not imply
    // that input is off.
    EXPECT_TRUE(dispatcher->Enabled());
    EXPECT_EQ(UI().WaitCount(), 1);
    UI().OpenWindow(shop);
    EXPECT_FALSE(dispatcher->Enabled()) << "a pop-up's load still holds input";
    // The shop load was queued last. Completing it first leaves the toast as the one open load,
    // and input has to return at that point.
    auto shopLoad = std::move(pending.back());
    pending.pop_back();
    shopLoad.second(std::move(shopLoad.first));
    EXPECT_TRUE(dispatcher->Enabled()) << "the effect still loading does not hold it";
    LogCapture console;
    const UIPathData missingEffect =
        UIPathData::Init("FX/UINoEffect.prefab", LayerType::NETLayer, InstanceType::Multiply);
    // A failing effect load must lower the waiting count without touching input; a count that
    // stayed up would show in WaitCount below.
    UI().OpenWindow(missingEffect);
    EXPECT_TRUE(dispatcher->Enabled());
    FinishLoads();
    EXPECT_TRUE(dispatcher->Enabled());
    EXPECT_EQ(UI().WaitCount(), 0);
    EXPECT_TRUE(UI().IsUIShow(toast));
}

TEST_F(UIManagerTest, MissingTemplateOrLogicClassShowsNothingButStillAnswers) {
    LogCapture console;
    const UIPathData missing = UIPathData::Init("Main/UINothing.prefab", LayerType::POPLayer);
    UI().OpenWindow(missing, nullptr, Action("missing"));
    // No hook runs, but the callback and the host notification do. A callback must therefore not
    // assume that the window exists.
    EXPECT_EQ(trace, (Trace{"action:missing", "host:OpenWindow UINothing"}));
    EXPECT_TRUE(console.HasError("The window UINothing has no template at Prefab/UI/Main/UINothing.prefab"));

    const UIPathData bare = UIPathData::Init("FX/UIClickSkillWindow.prefab", LayerType::NETLayer);
    // Here the template is found but names no logic class. The effect is the same as with a
    // missing template, and no instance is kept that would count as showing or loaded.
    AddWindow(bare, "");
    trace.clear();
    UI().OpenWindow(bare, nullptr, Action("bare"));
    EXPECT_EQ(trace, (Trace{"action:bare", "host:OpenWindow UIClickSkillWindow"}));
    EXPECT_TRUE(console.HasError("ModuleName is empty!"));
    EXPECT_TRUE(console.HasError("The window UIClickSkillWindow has no logic class and is not opened"));
    EXPECT_EQ(UI().GetLayer(LayerType::NETLayer)->ShowUICount(), 0);
    EXPECT_FALSE(UI().IsUILoaded(bare));
}

TEST_F(UIManagerTest, InactiveTemplateIsCreatedWhenPlaced) {
    const UIPathData hidden = UIPathData::Init("Main/UIHiddenWindow.prefab", LayerType::POPLayer);
    // The last argument makes the template inactive. The trace has to match that of an active one,
    // with the creation hooks ahead of OnOpen.
    AddWindow(hidden, "TraceWindow", false);
    UI().OpenWindow(hidden);
    EXPECT_EQ(trace, (Trace{"UIHiddenWindow:InitWidget", "UIHiddenWindow:OnInit", "UIHiddenWindow:OnActivate",
                            "UIHiddenWindow:OnOpen", "host:OpenWindow UIHiddenWindow"}));
}

TEST_F(UIManagerTest, PreloadedWindowsAreReused) {
    // Preloading creates the window and parks it at once, so it passes through activation and
    // deactivation without OnOpen or OnClose. Hooks up to OnActivate must cope without an open
    // argument.
    UI().AddToIdleList(templates[main.Path()].get(), main);
    EXPECT_EQ(trace, (Trace{"UIMainWindow:InitWidget", "UIMainWindow:OnInit", "UIMainWindow:OnActivate",
                            "UIMainWindow:OnDeactivate"}));
    EXPECT_TRUE(UI().IsUILoaded(main));
    // Preloading the same single window again, or handing in a null template, adds nothing, so the
    // clone layer still has one child.
    UI().AddToIdleList(templates[main.Path()].get(), main);
    UI().AddToIdleList(nullptr, parts);
    EXPECT_EQ(cloneLayer->ChildCount(), 1u);

    trace.clear();
    UI().OpenWindow(main);
    EXPECT_EQ(trace,
              (Trace{"UIMainWindow:OnActivate", "UIMainWindow:OnOpen", "host:OpenWindow UIMainWindow"}));
    EXPECT_EQ(cloneLayer->ChildCount(), 0u);
}

TEST_F(UIManagerTest, CloseUIHidesAnEmptyLayerASecondLater) {
    UI().OpenWindow(shop);
    UILayer& layer = *UI().GetLayer(LayerType::POPLayer);
    const int timers = GameEntry::Timer().Count();
    // Passes an int where a descriptor is expected. The argument is told apart by its type, so
    // nothing closes and no timer starts.
    UI().HandleLayerFunction(LayerType::POPLayer, LayerFunctionType::CloseUI, &timers);
    EXPECT_TRUE(UI().IsUIShow(shop));
    EXPECT_EQ(GameEntry::Timer().Count(), timers) << "no timer without a descriptor";

    UI().HandleLayerFunction(LayerType::POPLayer, LayerFunctionType::CloseUI, &shop);
    EXPECT_FALSE(UI().IsUIShow(shop));
    // The window closes at once but its layer follows a second later. After 900 ms it must still
    // be active, and after 1100 ms in all it must be hidden; the 100 ms on either side absorb the
    // frame steps.
    Advance(900);
    EXPECT_TRUE(layer.AttachedParent()->ActiveSelf());
    Advance(200);
    EXPECT_FALSE(layer.AttachedParent()->ActiveSelf());

    // The direct commands act without the delay.
    UI().HandleLayerFunction(LayerType::POPLayer, LayerFunctionType::ShowLayer, nullptr);
    EXPECT_TRUE(layer.AttachedParent()->ActiveSelf());
    UI().HandleLayerFunction(LayerType::POPLayer, LayerFunctionType::HideLayer, nullptr);
    EXPECT_FALSE(layer.AttachedParent()->ActiveSelf());
}

TEST_F(UIManagerTest, CloseAllUIKeepsTheBaseAndAnimationLayers) {
    const UIPathData background = UIPathData::Init("Common/UIBGWindow.prefab", LayerType::BASELayer);
    AddWindow(background);
    // One window on each of five layers; after the call the background on the base layer is the
    // one left showing.
    for (const UIPathData* pathData : {&background, &main, &shop, &tip, &toast}) {
        UI().OpenWindow(*pathData);
    }
    UI().CloseAllUI();
    EXPECT_TRUE(UI().IsUIShow(background));
    for (const UIPathData* pathData : {&main, &shop, &tip, &toast}) {
        EXPECT_FALSE(UI().IsUIShow(*pathData)) << pathData->Name();
    }
}

TEST_F(UIManagerTest, PopUpAndOverlayQueriesCountTheirLayers) {
    const UIPathData grouped = UIPathData::Init("Main/UIPopGroup.prefab", LayerType::POPGroupLayer);
    AddWindow(grouped);
    UI().OpenWindow(grouped);
    // The two queries look at different layers: a grouped pop-up answers the first and not the
    // second, and a toast does the reverse.
    EXPECT_TRUE(UI().IsShowPop());
    EXPECT_FALSE(UI().IsUIShow());
    UI().CloseWindow(grouped);
    UI().OpenWindow(toast);
    EXPECT_FALSE(UI().IsShowPop());
    EXPECT_TRUE(UI().IsUIShow());
}

TEST_F(UIManagerTest, LoadingOverlayCount) {
    UI().OpenLoading();
    UI().OpenLoading();
    UI().CloseLoading();
    // Two openings and one close bring the count to 1, and the host is not told to close yet. The
    // next two closes reach 0 and -1, and both notify it, since the count goes below zero without
    // being clamped.
    EXPECT_EQ(trace, (Trace{"host:OpenLoading", "host:OpenLoading"}));
    UI().CloseLoading();
    UI().CloseLoading();
    EXPECT_EQ(UI().LoadingCount(), -1);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "host:CloseLoading"), 2);
}

TEST_F(UIManagerTest, ScreenSizeIsReadAfterAStart) {
    root->GetRectTransform()->SetRect({0, 0, 1080, 1920});
    // The size is read some time after the start, not while the fixture is set up, so setting the
    // root rect in the test body is early enough and 120 ms covers the wait.
    Advance(120);
    EXPECT_EQ(UI().ScreenWidth(), 1080);
    EXPECT_EQ(UI().ScreenHeight(), 1920);
}

TEST_F(UIManagerTest, TemplatesComeFromTheAssetModule) {
    // The manager puts Prefab/UI in front of a descriptor's path, so Test/UIFromDisk.prefab has to
    // be written to Prefab/UI/Test below the content folder.
    const std::filesystem::path content = m_Folder.Path() / "content";
    std::filesystem::create_directories(content / "Prefab/UI/Test");
    std::ofstream(content / "Prefab/UI/Test/UIFromDisk.prefab") << R"({
      "name": "UIFromDisk", "rect": { "stretch": true },
      "components": [ { "type": "VexelWindow", "moduleName": "Game.UI.TraceWindow" } ]
    })";
    std::ofstream(content / "Prefab/UI/Test/UIBroken.prefab") << R"({ "name": "UIBroken", "size": 3 })";
    GameEntry::Localization().SetResourceMode(EResourceMode::Resources);
    GameEntry::Resource().SetContentFolder(content);
    GameEntry::Resource().Initialize(EResourceMode::Resources);
    // An empty source takes away the fixture's templates and sends the manager to the resource
    // module, which must have its folder and mode by then.
    UI().SetTemplateSource({});

    LogCapture console;
    const UIPathData disk =
        UIPathData::Init("Test/UIFromDisk.prefab", LayerType::POPLayer, InstanceType::Multiply);
    const UIPathData broken = UIPathData::Init("Test/UIBroken.prefab", LayerType::POPLayer);
    UI().OpenWindow(disk);
    UI().OpenWindow(broken, nullptr, Action("broken"));
    EXPECT_FALSE(dispatcher->Enabled());
    // These loads need frames to arrive. The limit of ten makes a load that hangs fail the checks
    // below and not block the run.
    for (int frame = 0; frame < 10 && UI().WaitCount() > 0; ++frame) {
        Frame();
    }
    EXPECT_TRUE(dispatcher->Enabled());
    EXPECT_TRUE(UI().IsUIShow(disk)) << ::testing::PrintToString(console.Marked());
    UI().OpenWindow(disk);
    for (int frame = 0; frame < 10 && UI().WaitCount() > 0; ++frame) {
        Frame();
    }
    EXPECT_EQ(Windows(disk).size(), 2u) << "the second from the template built for the first";
    // A template that cannot be built ends like a missing one: nothing shows, the callback still
    // runs, and the console names the file.
    EXPECT_FALSE(UI().IsUIShow(broken));
    EXPECT_NE(std::find(trace.begin(), trace.end(), "action:broken"), trace.end());
    EXPECT_TRUE(console.Contains("UIBroken"));
}

// Subscribes and starts a timer as windows do, so that its destruction must take both away.
class SubscribingWindow : public TraceWindow {
public:
    void OnInit() override {
        // Both registrations are tied to this object and are not undone by the class itself, so
        // the cleanup under test has to come from the window's destruction.
        GameEntry::Event().Subscribe(424242, EventHandler::Of<&SubscribingWindow::OnEvent>(this));
        GameEntry::Timer().AddTimer(this, 50, [] { UITrace("timer"); });
    }
    void OnEvent(ObjectRef, const GameEventArgs&) {}
};
BRUMBIX_REGISTER_UI(SubscribingWindow);

TEST_F(UIManagerTest, DestroyedWindowsDropTheirHandlersAndTimers) {
    const UIPathData listening = UIPathData::Init("Main/UIListening.prefab", LayerType::POPLayer);
    AddWindow(listening, "SubscribingWindow");
    UI().OpenWindow(listening);
    EXPECT_EQ(GameEntry::Event().Count(424242), 1);
    host::GameObject* object = Window(listening)->WindowObject();
    // Destroys the object directly in the world, behind the manager's back. The handler must be
    // gone at once, and the 100 ms that follow outlast the 50 ms timer, which would leave its mark
    // in the trace if it still ran.
    Host().SceneWorld().DestroyImmediate(object);
    EXPECT_EQ(GameEntry::Event().Count(424242), 0);
    Advance(100);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "timer"), 0);
    EXPECT_FALSE(UI().IsUIShow(listening)) << "its entry reads as gone";
}

} // namespace
} // namespace brumbix::test
