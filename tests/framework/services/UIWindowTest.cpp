/*
 * Checks how window and widget components create their logic objects and drive them: class lookup
 * by module name, bridge binding, hook order, event forwarding and teardown, plus the naming rules
 * of UIPathData. Templates are written as JSON, loaded by the fixture and instantiated into the
 * headless world; creation then runs the hooks, which append to the shared trace, while binding
 * and lookup errors go to the log. Tests read those two records, so where the trace or the capture
 * is cleared decides what a comparison sees.
 */
#include "UITestWindows.h"
#include "framework/services/ui/ITweenPlayFinish.h"
#include "framework/services/ui/VexelBehaviour.h"
#include "host/scene/RectTransform.h"
#include "host/scene/TemplateLoader.h"
#include "host/tween/TweenAnimation.h"
#include "host/ui/EventTrigger.h"

#include <gtest/gtest.h>

namespace brumbix::test {

// A panel that traces its hooks under its object's name.
class TracePanel : public UIBehaviour, public IPointClick {
public:
    void OnActivate() override { Hook("OnActivate"); }
    void OnDeactivate() override { Hook("OnDeactivate"); }
    void InitWidget() override { Hook("InitWidget"); }
    void DestroyWidget() override { Hook("DestroyWidget"); }
    void OnInit() override { Hook("OnInit"); }
    void OnTeardown() override { Hook("OnTeardown"); }
    void OnClick(host::GameObject* clicked) override { Hook(("OnClick " + clicked->Name()).c_str()); }

private:
    void Hook(const char* hook) { UITrace(BaseWindow()->GetGameObject().Name() + ":" + hook); }
};
BRUMBIX_REGISTER_UI(TracePanel);

// A window that takes its first panel's logic object while it binds its widgets, and hears clicks,
// toggles and tween ends.
class ShopWindow : public UIWindow,
                   public IPointClick,
                   public IPointSelect,
                   public IPointPress,
                   public ITweenPlayFinish {
public:
    void InitWidget() override {
        UITrace("UIShop:InitWidget");
        // The bridge is already filled when InitWidget runs; at(0) relies on the template listing
        // Rows/Row0 first.
        host::GameObject* panel = BaseBridge()->ChildObjects.at(0).Get();
        // Row0's logic object does not exist yet at this point, so asking for it creates it here,
        // running its InitWidget and OnInit inside the window's own InitWidget.
        firstPanel = panel->GetComponent<VexelBehaviour>()->UIModuleInstance();
    }
    void OnInit() override { UITrace("UIShop:OnInit"); }
    void OnClick(host::GameObject* clicked) override { UITrace("UIShop:OnClick " + clicked->Name()); }
    void OnSelect(host::GameObject* toggled, bool value) override {
        UITrace("UIShop:OnSelect " + toggled->Name() + (value ? " on" : " off"));
    }
    void OnPlayTweenFinish(host::GameObject* tweened) override {
        UITrace("UIShop:Finish " + tweened->Name());
    }
    void OnPress(host::GameObject* pressed, bool isPress) override {
        UITrace("UIShop:OnPress " + pressed->Name() + (isPress ? " down" : " up"));
    }

    UIBehaviour* firstPanel = nullptr;
};
BRUMBIX_REGISTER_UI(ShopWindow);
// A template name served by another class.
BRUMBIX_REGISTER_UI_AS(TraceWindow, "UIShopAlias");

namespace {

using Trace = std::vector<std::string>;

// A shop window with three deliberate misses: ChildObjects[1] names no object, Texts[1] names a
// button without a Text, and TweenAnimations[1] names Rows, which has no tween. Paths are relative
// to the window's object. Row0 gives its module name bare and Row1 with a prefix; both get
// TracePanel.
constexpr const char* kShop = R"({
  "name": "UIShop", "rect": { "stretch": true },
  "components": [ { "type": "VexelWindow", "moduleName": "Game.UI.ShopWindow",
    "bridge": { "ChildObjects": ["Rows/Row0", "Rows/Missing", "Rows/Row1"], "Canvas": ["Rows"],
                "Templates": ["Rows/Row1"], "TweenAnimations": ["Rows/Row0", "Rows"],
                "Texts": ["Title", "Close"], "Buttons": ["Close"], "Images": ["Close"],
                "SpriteAtlas": ["Main", "Common"] } } ],
  "children": [
    { "name": "Title", "rect": {}, "components": [ { "type": "Text", "text": "Shop" } ] },
    { "name": "Close", "rect": {},
      "components": [ { "type": "Image" }, { "type": "Button" },
                      { "type": "EventTrigger", "entries": [ { "event": "pointerDown", "target": ".." },
                                                             { "event": "pointerUp", "target": ".." } ] } ] },
    { "name": "Rows", "rect": { "anchorMin": [0.2, 0.2], "sizeDelta": [10, 10] },
      "components": [ { "type": "Canvas" } ],
      "children": [
        { "name": "Row0", "components": [
            { "type": "VexelBehaviour", "moduleName": "TracePanel" },
            { "type": "TweenAnimation", "kind": "scale", "to": [2, 2, 2], "duration": 0.25, "notifyFinish": true } ] },
        { "name": "Row1", "components": [ { "type": "VexelBehaviour", "moduleName": "Game.TracePanel" } ] } ] }
  ]
})";

class UIWindowTest : public UIFixture {
protected:
    host::GameObject* Instantiate(const char* json) {
        host::TemplateLoad load = host::LoadTemplate("test", json);
        EXPECT_TRUE(load) << load.error();
        prefabs.push_back(std::move(load).value());
        // Uses the template just stored, which prefabs goes on owning, so a test can instantiate
        // the latest one again through prefabs.back().
        return Host().SceneWorld().Instantiate(*prefabs.back(), nullptr);
    }
    // A window (or widget, with kind "VexelBehaviour") whose module name is given.
    host::GameObject* Named(const std::string& kind, const std::string& moduleName, bool active = true) {
        // The module name goes into the JSON unescaped, so it must hold no quote or backslash.
        const std::string json = R"({"name": "W", "active": )" + std::string(active ? "true" : "false") +
                                 R"(, "components": [{"type": ")" + kind + R"(", "moduleName": ")" +
                                 moduleName + R"("}]})";
        host::TemplateLoad load = host::LoadTemplate("test", json);
        prefabs.push_back(std::move(load).value());
        return Host().SceneWorld().Instantiate(*prefabs.back(), nullptr);
    }

    std::vector<std::unique_ptr<host::Template>> prefabs;
};

// The part after the last dot is looked up under a fixed prefix, so Foo.Bar.UIShopWindow becomes
// GameMain.Runtime.UI.UIShopWindow. A name that is not registered logs "not find"; a registered
// class of the other kind, such as a panel asked for by a window, logs "create failed".
TEST_F(UIWindowTest, ClassLookupAndItsFailures) {
    const struct {
        const char* kind;
        const char* moduleName;
        bool made;
        const char* error;
    } cases[] = {
        {"VexelWindow", "Foo.Bar.TraceWindow", true, nullptr},
        {"VexelWindow", "TraceWindow", true, nullptr},
        {"VexelWindow", "Any.UIShopAlias", true, nullptr},
        {"VexelWindow", "", false, "E ModuleName is empty!"},
        {"VexelWindow", "Foo.Bar.UIShopWindow", false, "E GameMain.Runtime.UI.UIShopWindow not find."},
        {"VexelWindow", "Game.TracePanel", false, "E GameMain.Runtime.UI.TracePanel create failed!"},
        {"VexelBehaviour", "TracePanel", true, nullptr},
        {"VexelBehaviour", "", false, "E ModuleName is empty!"},
        {"VexelBehaviour", "Nowhere.Panel", false, "E GameMain.Runtime.UI.Panel not find."},
        {"VexelBehaviour", "TraceWindow", false, "E GameMain.Runtime.UI.TraceWindow create failed!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.moduleName);
        // A fresh capture per case, opened before the object is made, since the lookup already
        // runs while an active object is instantiated.
        LogCapture console;
        host::GameObject* object = Named(c.kind, c.moduleName);
        const bool made = std::string(c.kind) == "VexelWindow"
                              ? object->GetComponent<VexelWindow>()->UIModuleInstance() != nullptr
                              : object->GetComponent<VexelBehaviour>()->UIModuleInstance() != nullptr;
        EXPECT_EQ(made, c.made);
        if (c.error != nullptr) {
            ASSERT_FALSE(console.Marked().empty());
            EXPECT_EQ(console.Marked().front(), c.error);
        } else {
            EXPECT_TRUE(console.Marked().empty()) << console.Marked().front();
        }
        Host().SceneWorld().DestroyImmediate(object);
    }
    EXPECT_EQ(UIModule::FullClassName("Foo.Bar.UIShopWindow"), "GameMain.Runtime.UI.UIShopWindow");
}

TEST_F(UIWindowTest, AWidgetOfTheWrongKindTriesAgainOnEveryAccessAndActivation) {
    LogCapture console;
    // Created inactive, so instantiating makes no attempt and the count starts with the first
    // access.
    host::GameObject* object = Named("VexelBehaviour", "TraceWindow", false);
    auto& widget = *object->GetComponent<VexelBehaviour>();
    EXPECT_EQ(widget.UIModuleInstance(), nullptr);
    EXPECT_EQ(widget.UIModuleInstance(), nullptr);
    object->SetActive(true);
    object->SetActive(false);
    // Two accesses, then creation and activation at once, then deactivation.
    const std::vector<std::string> lines = console.Marked();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "E GameMain.Runtime.UI.TraceWindow create failed!"), 5);
    Host().SceneWorld().DestroyImmediate(object);

    // A window never tries again.
    console.Clear();
    host::GameObject* window = Named("VexelWindow", "TracePanel", false);
    window->SetActive(true);
    window->SetActive(false);
    window->SetActive(true);
    // Two activations and a deactivation, yet one line, against five for the widget above.
    EXPECT_EQ(console.Marked().size(), 1u);
}

TEST_F(UIWindowTest, WindowBindsItsBridgeAndMayCreateAWidgetFirst) {
    LogCapture console;
    host::GameObject* shop = Instantiate(kShop);
    // UIShop asks for Row0 during InitWidget, so Row0 is initialized before UIShop's OnInit; its
    // OnActivate waits for its own activation. Row1, which the window does not ask for, goes
    // through all three hooks in its own turn. ShopWindow does not trace OnActivate, so the window
    // shows no such line.
    EXPECT_EQ(trace, (Trace{"UIShop:InitWidget", "Row0:InitWidget", "Row0:OnInit", "UIShop:OnInit",
                            "Row0:OnActivate", "Row1:InitWidget", "Row1:OnInit", "Row1:OnActivate"}));
    // Each line gives the list, the index and the path that failed. They come in the binder's
    // order, Texts before ChildObjects before TweenAnimations, and not in the order of the
    // template, which lists ChildObjects first.
    EXPECT_EQ(console.Marked(), (std::vector<std::string>{
                                    "E UIShop bridge Texts[1]: no Text at \"Close\"",
                                    "E UIShop bridge ChildObjects[1]: no object at \"Rows/Missing\"",
                                    "E UIShop bridge TweenAnimations[1]: no TweenAnimation at \"Rows\""}));

    auto& component = *shop->GetComponent<VexelWindow>();
    auto& window = static_cast<ShopWindow&>(*component.UIModuleInstance());
    EXPECT_EQ(window.BaseWindow(), &component);
    EXPECT_EQ(window.WindowObject(), shop);
    EXPECT_EQ(window.GetTransform(), &shop->GetTransform());
    EXPECT_EQ(window.firstPanel, shop->Find("Rows/Row0")->GetComponent<VexelBehaviour>()->UIModuleInstance());

    const VexelBridge& bridge = component.Bridge();
    // A failed entry keeps its slot as an empty reference, so later indexes still match the
    // template: Row1 stays at 2.
    ASSERT_EQ(bridge.ChildObjects.size(), 3u);
    EXPECT_EQ(bridge.ChildObjects[0].Get(), shop->Find("Rows/Row0"));
    EXPECT_FALSE(bridge.ChildObjects[1]);
    EXPECT_EQ(bridge.ChildObjects[2].Get(), shop->Find("Rows/Row1"));
    EXPECT_EQ(bridge.Templates[0].Get(), shop->Find("Rows/Row1"));
    EXPECT_EQ(bridge.TweenAnimations[0].Get(), shop->Find("Rows/Row0")->GetComponent<host::TweenAnimation>());
    EXPECT_FALSE(bridge.TweenAnimations[1]);
    EXPECT_EQ(bridge.Texts[0]->GetText(), "Shop");
    EXPECT_FALSE(bridge.Texts[1]);
    EXPECT_EQ(bridge.Buttons[0].Get(), shop->Find("Close")->GetComponent<host::Button>());
    EXPECT_EQ(bridge.Images[0].Get(), shop->Find("Close")->GetComponent<host::Image>());
    EXPECT_EQ(bridge.SpriteAtlas, (std::vector<std::string>{"Main", "Common"}));
    // Listed surfaces fill their parents.
    const host::RectTransform& rows = *shop->Find("Rows")->GetRectTransform();
    // The template gave Rows an anchorMin of 0.2 and a sizeDelta of 10 by 10; being listed under
    // Canvas resets both to zero while binding.
    EXPECT_EQ(rows.AnchorMin(), (host::Vector2{0, 0}));
    EXPECT_EQ(rows.SizeDelta(), (host::Vector2{0, 0}));

    // Further copies, of the template and of the live window, bind their own objects.
    host::GameObject* fromTemplate = Host().SceneWorld().Instantiate(*prefabs.back(), nullptr);
    host::GameObject* fromLive = Host().SceneWorld().Instantiate(*shop, nullptr);
    for (host::GameObject* copy : {fromTemplate, fromLive}) {
        const VexelBridge& own = copy->GetComponent<VexelWindow>()->Bridge();
        EXPECT_EQ(own.ChildObjects[0].Get(), copy->Find("Rows/Row0"));
        EXPECT_EQ(own.Buttons[0].Get(), copy->Find("Close")->GetComponent<host::Button>());
        EXPECT_FALSE(own.ChildObjects[1]);
        Host().SceneWorld().DestroyImmediate(copy);
    }

    // Destruction: widgets first, each DestroyWidget then OnTeardown.
    trace.clear();
    Host().SceneWorld().DestroyImmediate(shop);
    // ShopWindow overrides none of the teardown hooks, so the window leaves no line of its own
    // here.
    EXPECT_EQ(trace, (Trace{"Row0:OnDeactivate", "Row0:DestroyWidget", "Row0:OnTeardown", "Row1:OnDeactivate",
                            "Row1:DestroyWidget", "Row1:OnTeardown"}));
}

TEST_F(UIWindowTest, ClicksTogglesAndTweenEndsReachLogicObjectsThatHearThem) {
    host::GameObject* shop = Instantiate(kShop);
    host::GameObject* row0 = shop->Find("Rows/Row0");
    trace.clear();
    auto& window = *shop->GetComponent<VexelWindow>();
    window.OnClick(row0);
    window.OnSelect(row0, true);
    row0->GetComponent<VexelBehaviour>()->OnClick(shop);
    // TracePanel does not implement IPointSelect, so this call leaves no line in the expected
    // trace.
    row0->GetComponent<VexelBehaviour>()->OnSelect(shop, false);
    // Row0's tween lasts 0.25, so this one step carries it to its end; the end is reported to the
    // window, which implements ITweenPlayFinish.
    Host().Tweens().Update(0.25f);
    // Presses bound by the close button's trigger, with the object under the pointer.
    auto& trigger = *shop->Find("Close")->GetComponent<host::EventTrigger>();
    host::PointerEventData data;
    // OnPress receives this object, so the trace names Close although the trigger's target is its
    // parent, the window.
    data.hitObject = shop->Find("Close");
    trigger.OnPointerDown(data);
    trigger.OnPointerUp(data);
    EXPECT_EQ(trace, (Trace{"UIShop:OnClick Row0", "UIShop:OnSelect Row0 on", "Row0:OnClick UIShop",
                            "UIShop:Finish Row0", "UIShop:OnPress Close down", "UIShop:OnPress Close up"}));

    // A window whose logic object hears no clicks ignores them.
    host::GameObject* plain = Named("VexelWindow", "TraceWindow");
    trace.clear();
    plain->GetComponent<VexelWindow>()->OnClick(row0);
    // A tween end is dropped in the same way, since TraceWindow does not implement
    // ITweenPlayFinish either.
    plain->GetComponent<VexelWindow>()->OnTweenPlayFinish(*row0);
    EXPECT_TRUE(trace.empty());
}

TEST_F(UIWindowTest, BadBridgeSettingsKeepTheTemplateFromLoading) {
    // In turn: an unknown list name, a string in place of a list, a number in place of a path, and
    // a bridge that is not an object.
    for (const char* bridge :
         {R"({"Prefabs": []})", R"({"Texts": "Title"})", R"({"ChildObjects": [3]})", "[]"}) {
        const std::string json =
            std::string(R"({"name": "W", "components": [{"type": "VexelWindow", "bridge": )") + bridge +
            "}]}";
        EXPECT_FALSE(host::LoadTemplate("W", json)) << bridge;
    }
}

// The name is the last part of the path without its extension, and the path gains the Prefab/UI/
// prefix: Main/UIMainWindow.prefab gives UIMainWindow and Prefab/UI/Main/UIMainWindow.prefab. The
// group name and the instance type may be left out; they are then empty and Single.
TEST(UIPathDataTest, NamesPathsAndIds) {
    const UIPathData first =
        UIPathData::Init("Main/UIMainWindow.prefab", "UIMainWindow", LayerType::VIEWLayer);
    const UIPathData again =
        UIPathData::Init("Main/UIMainWindow.prefab", LayerType::POPLayer, InstanceType::Multiply);
    const UIPathData plain = UIPathData::Init("UIBGWindow", LayerType::BASELayer);
    EXPECT_EQ(first.Name(), "UIMainWindow");
    EXPECT_EQ(first.Path(), "Prefab/UI/Main/UIMainWindow.prefab");
    EXPECT_EQ(first.GroupName(), "UIMainWindow");
    EXPECT_EQ(first.GetInstanceType(), InstanceType::Single);
    // Ids count up with each Init, even for a path already used.
    EXPECT_EQ(again.Id(), first.Id() + 1);
    EXPECT_EQ(again.Name(), first.Name());
    EXPECT_EQ(again.GroupName(), "");
    EXPECT_EQ(plain.Name(), "UIBGWindow");
    EXPECT_EQ(plain.Path(), "Prefab/UI/UIBGWindow");
    // A lower bound, since other path data in the same process may have taken ids before this
    // test.
    EXPECT_GE(first.Id(), 2);
}

} // namespace
} // namespace brumbix::test
