/*
 * Exercises the static shortcuts that UI code calls on scene objects and widgets. One test passes
 * null to nearly all of them, and the rest compare the state of real objects in the host's scene
 * world before and after a call. Atlas images and text files arrive asynchronously, so those two
 * tests start the load, run frames and look at the result afterwards. Frames have to run for such
 * a load to deliver anything.
 */
#include "UITestWindows.h"
#include "framework/services/localization/LocalizationManager.h"
#include "framework/services/resource/ResourceManager.h"
#include "framework/services/ui/shortcuts/ExtendsHostkit.h"
#include "framework/services/ui/shortcuts/HostkitAPI.h"
#include "framework/services/ui/shortcuts/VexelAPI.h"
#include "host/asset/AssetTestBytes.h"
#include "host/scene/RectTransform.h"
#include "host/ui/Button.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/Image.h"
#include "host/ui/Slider.h"
#include "host/ui/Text.h"
#include "host/ui/Toggle.h"
#include "host/ui/ToggleGroup.h"
#include "support/TempFolder.h"

#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>

namespace brumbix::test {
namespace {

using Utility::HostkitAPI;
using Utility::VexelAPI;

// Counts its activations, so that a call that changes nothing shows.
class ActiveProbe : public host::CopyableComponent<ActiveProbe> {
public:
    // Adding the component to an active object already counts as one enable, so a test that
    // changes nothing reads 1 here and not 0.
    int enables = 0;
    int disables = 0;

protected:
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};

class UIShortcutsTest : public UIFixture {
protected:
    host::World& World() { return Host().SceneWorld(); }
};

TEST_F(UIShortcutsTest, EveryShortcutOnAMissingObjectDoesNothing) {
    host::GameObject& parent = World().CreateObject("Parent", nullptr, host::TransformKind::Rect);
    host::GameObject* gone = &World().CreateObject("Gone", &parent);
    // The handle is taken while the object lives. After the destruction it yields null, where the
    // raw pointer would dangle, and that null is what the shortcuts have to accept.
    const host::Handle<host::GameObject> handle(gone);
    World().DestroyImmediate(gone);
    // What a handle to a destroyed object gives.
    host::GameObject* missing = handle.Get();
    ASSERT_EQ(missing, nullptr);
    // A typed null is needed because the shortcuts are overloaded for objects and components; a
    // bare nullptr would not select one. The casts further down serve the same purpose.
    host::Component* component = nullptr;
    HostkitAPI::SetActive(missing, false);
    HostkitAPI::SetActive(component, false);
    HostkitAPI::SetEnabled(component, false);
    HostkitAPI::Destory(missing);
    HostkitAPI::DestoryImmediate(missing);
    EXPECT_EQ(HostkitAPI::AddChild(missing, &parent), nullptr);
    EXPECT_EQ(HostkitAPI::AddChild(&parent, missing), nullptr);
    EXPECT_EQ(HostkitAPI::AddChild(&parent, static_cast<const host::Template*>(nullptr)), nullptr);
    HostkitAPI::SetParent(missing, &parent);
    HostkitAPI::SetParent(&parent, missing);
    HostkitAPI::SetLocalScale(missing, {2, 2, 2});
    HostkitAPI::SetLocalScale(component, {2, 2, 2});
    HostkitAPI::SetLocalPosition(component, {1, 1, 1});
    HostkitAPI::SetLocalRotation(component, {0, 0, 90});
    EXPECT_EQ(HostkitAPI::GetChild(nullptr, "Gone"), nullptr);
    EXPECT_EQ(HostkitAPI::GetBehaviour<UIBehaviour>(missing), nullptr);
    EXPECT_EQ(HostkitAPI::GetWindiw<UIWindow>(missing), nullptr);
    EXPECT_EQ(ExtendsHostkit::GetOrAddComponent<ActiveProbe>(missing), nullptr);
    EXPECT_EQ(ExtendsHostkit::GetOrAddComponent<ActiveProbe>(component), nullptr);
    VexelAPI::SetFullScreen(nullptr);
    VexelAPI::SetOutScreen(nullptr);
    VexelAPI::SetText(static_cast<host::Text*>(nullptr), 12);
    VexelAPI::SetImage(nullptr, nullptr, true);
    VexelAPI::SetRawImage(nullptr, nullptr, true);
    VexelAPI::SetSlider(nullptr, 0.5f);
    VexelAPI::SetToggle(nullptr, true);
    VexelAPI::SetToggleGroup(nullptr, nullptr);
    VexelAPI::SetColor(nullptr, {1, 1, 1, 1});
    VexelAPI::SetAlpha(static_cast<host::Graphic*>(nullptr), 0.5f);
    VexelAPI::SetAlpha(static_cast<host::CanvasGroup*>(nullptr), 0.5f);
    VexelAPI::SetButtonEnabled(nullptr, false);
    VexelAPI::SetImageFill(nullptr, 0.5f);
    VexelAPI::LoadImageInAtlas(nullptr, "Main.coin", true);
    EXPECT_EQ(VexelAPI::GetOverUI(nullptr, host::PointerEventData{}), nullptr);
    // The parent was the valid half of several calls above. It must have gained no child and kept
    // its scale, so a call with one null side leaves the other side alone.
    EXPECT_EQ(parent.ChildCount(), 0u);
    EXPECT_EQ(parent.GetTransform().LocalScale(), host::Vector3::One());
}

TEST_F(UIShortcutsTest, WidgetSetters) {
    host::GameObject& panel = World().CreateObject("Panel", nullptr, host::TransformKind::Rect);
    auto& text = World().CreateObject("Label", &panel, host::TransformKind::Rect).AddComponent<host::Text>();
    // Numbers are converted to plain digits, while a string passes through with its markup
    // untouched.
    VexelAPI::SetText(&text, 1250);
    EXPECT_EQ(text.GetText(), "1250");
    VexelAPI::SetText(&text, std::string("<color=#F7A523>+3</color>"));
    EXPECT_EQ(text.GetText(), "<color=#F7A523>+3</color>");

    auto& slider =
        World().CreateObject("Bar", &panel, host::TransformKind::Rect).AddComponent<host::Slider>();
    // The slider itself would accept values up to 10, so the limit to the range 0 to 1 comes from
    // the shortcut: 1.7 becomes 1 and not 1.7, and -0.2 becomes 0.
    slider.SetMaxValue(10);
    for (const auto& [value, expected] : {std::pair{1.7f, 1.0f}, {-0.2f, 0.0f}, {0.25f, 0.25f}}) {
        VexelAPI::SetSlider(&slider, value);
        EXPECT_FLOAT_EQ(slider.Value(), expected) << value;
    }

    auto& image = World().CreateObject("Icon", &panel, host::TransformKind::Rect).AddComponent<host::Image>();
    VexelAPI::SetColor(&image, {0.5f, 0.25f, 1, 1});
    // Alpha replaces the fourth channel alone, so the colour set just before has to survive.
    VexelAPI::SetAlpha(&image, 0);
    EXPECT_EQ(image.GetColor(), (host::Color{0.5f, 0.25f, 1, 0}));
    VexelAPI::SetImageFill(&image, 0.4f);
    EXPECT_FLOAT_EQ(image.FillAmount(), 0.4f);

    auto& group = panel.AddComponent<host::CanvasGroup>();
    VexelAPI::SetAlpha(&group, 0.3f);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.3f);

    auto& button = image.GetGameObject().AddComponent<host::Button>();
    VexelAPI::SetButtonEnabled(&button, false);
    EXPECT_FALSE(button.Interactable());

    auto& toggles = panel.AddComponent<host::ToggleGroup>();
    auto& on = World().CreateObject("On", &panel, host::TransformKind::Rect).AddComponent<host::Toggle>();
    auto& off = World().CreateObject("Off", &panel, host::TransformKind::Rect).AddComponent<host::Toggle>();
    // Both toggles must be in the group before either is switched on, as the group is what turns
    // the first one off when the second goes on.
    VexelAPI::SetToggleGroup(&on, &toggles);
    VexelAPI::SetToggleGroup(&off, &toggles);
    VexelAPI::SetToggle(&off, true);
    VexelAPI::SetToggle(&on, true);
    EXPECT_TRUE(on.IsOn());
    EXPECT_FALSE(off.IsOn());
}

TEST_F(UIShortcutsTest, TouchesByNumber) {
    host::InputDispatcher& input = Host().Ui().Input();
    input.PointerDown(0, {10, 20});
    // A press counts as down just for the frame in which it happens. EndFrame below closes that
    // frame, and the same touch then no longer reads as down although it has not been lifted.
    EXPECT_TRUE(HostkitAPI::GetMouseButtonDown(0));
    EXPECT_FALSE(HostkitAPI::GetMouseButtonUp(0));
    EXPECT_EQ(HostkitAPI::GetMousePosition(0), (host::Vector3{10, 20, 0}));
    // An unknown touch reads as released, at position zero. Code that waits for a release
    // therefore ends when the touch has vanished.
    EXPECT_TRUE(HostkitAPI::GetMouseButtonUp(2)) << "no such touch";
    EXPECT_FALSE(HostkitAPI::GetMouseButtonDown(2));
    EXPECT_EQ(HostkitAPI::GetMousePosition(2), host::Vector3{});
    input.EndFrame();
    EXPECT_FALSE(HostkitAPI::GetMouseButtonDown(0));
    input.PointerUp(0, {10, 20});
    EXPECT_TRUE(HostkitAPI::GetMouseButtonUp(0));
    EXPECT_FALSE(VexelAPI::IsPointerOverGameObject(0));
}

TEST_F(UIShortcutsTest, ImagesFromAnAtlasByDottedName) {
    const std::filesystem::path content = m_Folder.Path() / "content";
    // The text before the dot names the atlas file and the text after it the sprite inside, so
    // Main.coin needs Main.spriteatlas with an entry called coin.
    WriteFileText(content / "Atlas/Main.spriteatlas",
                  R"({"texture": "Main.png", "sprites": {"coin": {"x": 0, "y": 0, "w": 4, "h": 4}}})");
    WriteFileBytes(content / "Atlas/Main.png", MakePng(4, 4, 0xFFFFFFFF, 0xFF000000));
    GameEntry::Localization().SetResourceMode(EResourceMode::Resources);
    GameEntry::Resource().SetContentFolder(content);
    GameEntry::Resource().Initialize(EResourceMode::Resources);

    host::GameObject& panel = World().CreateObject("Panel", nullptr, host::TransformKind::Rect);
    auto& coin = World().CreateObject("Coin", &panel, host::TransformKind::Rect).AddComponent<host::Image>();
    auto& odd = World().CreateObject("Odd", &panel, host::TransformKind::Rect).AddComponent<host::Image>();
    auto& gone = World().CreateObject("Gone", &panel, host::TransformKind::Rect).AddComponent<host::Image>();
    // Given a sprite beforehand so that an untouched image can be told from one that was cleared.
    odd.SetSpriteName("Old", "kept");
    VexelAPI::LoadImageInAtlas(&coin, "Main.coin", false);
    VexelAPI::LoadImageInAtlas(&odd, "Main.coin.big", false);
    VexelAPI::LoadImageInAtlas(&gone, "Main.coin", false);
    // Destroyed while its load is still under way. The frames below deliver the result, which must
    // not reach the dead image.
    World().DestroyImmediate(&gone.GetGameObject());
    for (int frame = 0; frame < 10; ++frame) {
        Frame();
    }
    EXPECT_EQ(coin.AtlasName(), "Main");
    EXPECT_EQ(coin.SpriteName(), "coin");
    EXPECT_EQ(odd.SpriteName(), "kept") << "three pieces load nothing";
}

TEST_F(UIShortcutsTest, SetActiveOnlyWhenTheFlagDiffers) {
    host::GameObject& object = World().CreateObject("Panel");
    auto& probe = object.AddComponent<ActiveProbe>();
    // The object is already active, so this call must not trigger another enable. Likewise the
    // second of the two calls with false finds the object inactive, and disables stays at 1.
    HostkitAPI::SetActive(&object, true);
    HostkitAPI::SetActive(&probe, false);
    HostkitAPI::SetActive(&probe, false);
    EXPECT_EQ(probe.enables, 1);
    EXPECT_EQ(probe.disables, 1);
    // Works on the component's own flag, which is separate from the active state of its object.
    HostkitAPI::SetEnabled(&probe, false);
    EXPECT_FALSE(probe.IsEnabled());
}

TEST_F(UIShortcutsTest, AddChildAndSetParentResetThePlacement) {
    host::GameObject& list = World().CreateObject("List");
    // The scale of 3 on the parent and the odd placement of the row make it visible that the copy
    // gets a fresh local placement, and does not inherit or compensate for either.
    list.GetTransform().SetLocalScale({3, 3, 3});
    host::GameObject& row = World().CreateObject("Row");
    row.GetTransform().SetLocalPosition({5, 6, 7});
    row.GetTransform().SetLocalEulerAngles({0, 0, 45});
    row.GetTransform().SetLocalScale({2, 2, 2});
    host::GameObject* copy = HostkitAPI::AddChild(&list, &row);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Parent(), &list);
    // The copy keeps the plain name, with no suffix, so lookups by name work on it as on the
    // source.
    EXPECT_EQ(copy->Name(), "Row");
    EXPECT_EQ(copy->GetTransform().LocalPosition(), host::Vector3{});
    EXPECT_EQ(copy->GetTransform().LocalEulerAngles(), host::Vector3{});
    EXPECT_EQ(copy->GetTransform().LocalScale(), host::Vector3::One());

    // Back on the source row: the setters write local values, and the rotation is given in
    // degrees.
    HostkitAPI::SetLocalPosition(&row.GetTransform(), {1, 2, 3});
    HostkitAPI::SetLocalRotation(&row.GetTransform(), {0, 0, 30});
    HostkitAPI::SetLocalScale(&row, {4, 4, 4});
    EXPECT_EQ(row.GetTransform().LocalPosition(), (host::Vector3{1, 2, 3}));
    EXPECT_FLOAT_EQ(row.GetTransform().LocalEulerAngles().z, 30);
    EXPECT_EQ(row.GetTransform().LocalScale(), (host::Vector3{4, 4, 4}));
}

TEST_F(UIShortcutsTest, GetChildTakesThePathThenSearchesDeep) {
    host::GameObject& model = World().CreateObject("Model");
    host::GameObject& body = World().CreateObject("Body", &model);
    host::GameObject& arm = World().CreateObject("Arm", &body);
    host::GameObject& hand = World().CreateObject("Hand", &arm);
    // A second Hand right below the model makes the name ambiguous, which is what tells the two
    // ways of searching apart.
    host::GameObject& direct = World().CreateObject("Hand", &model);
    EXPECT_EQ(HostkitAPI::GetChild(&model.GetTransform(), "Body/Arm/Hand"), &hand.GetTransform());
    // The name is first tried as a path, and that finds the direct child although the deeper Hand
    // was created earlier. From Body no such direct child exists, so the search goes down through
    // Arm.
    EXPECT_EQ(HostkitAPI::GetChild(&model.GetTransform(), "Hand"), &direct.GetTransform());
    EXPECT_EQ(HostkitAPI::GetChild(&body.GetTransform(), "Hand"), &hand.GetTransform())
        << "three levels down";
    EXPECT_EQ(HostkitAPI::GetChild(&model.GetTransform(), "Leg"), nullptr);
}

TEST_F(UIShortcutsTest, LogicObjectsByKind) {
    AddWindow(UIPathData::Init("Test/UIKind.prefab", LayerType::POPLayer));
    // Instantiated straight from the template without the manager, so the window's logic object
    // exists although the window was not opened. Taking begin() relies on the template just added
    // being the first in the map.
    host::GameObject* window = World().Instantiate(*templates.begin()->second, nullptr);
    EXPECT_NE(HostkitAPI::GetWindiw<TraceWindow>(window), nullptr);
    EXPECT_EQ(HostkitAPI::GetWindiw<UIWindow>(root), nullptr);
    // A window is not found when asked for as a behaviour: the two lookups cover separate kinds of
    // logic object.
    EXPECT_EQ(HostkitAPI::GetBehaviour<UIBehaviour>(window), nullptr);
    EXPECT_EQ(HostkitAPI::PlatformFolderName(), "android");
    // The root already has a canvas, so the same one must come back; the probe is missing on the
    // window and gets added.
    EXPECT_EQ(ExtendsHostkit::GetOrAddComponent<host::Canvas>(root), root->GetComponent<host::Canvas>());
    EXPECT_NE(ExtendsHostkit::GetOrAddComponent<ActiveProbe>(window), nullptr);
}

TEST_F(UIShortcutsTest, FullScreenAndOutOfSight) {
    host::GameObject& panel = World().CreateObject("Panel", nullptr, host::TransformKind::Rect);
    host::RectTransform& rect = *panel.GetRectTransform();
    // Moves the rect away from the default first, so that the call has anchors and a position to
    // reset.
    rect.SetAnchorMin({0.1f, 0.2f});
    rect.SetAnchoredPosition({30, 40});
    VexelAPI::SetFullScreen(&rect);
    EXPECT_EQ(rect.AnchorMin(), (host::Vector2{0, 0}));
    EXPECT_EQ(rect.AnchorMax(), (host::Vector2{1, 1}));
    EXPECT_EQ(rect.OffsetMin(), (host::Vector2{0, 0}));
    EXPECT_EQ(rect.OffsetMax(), (host::Vector2{0, 0}));
    EXPECT_EQ(rect.AnchoredPosition(), (host::Vector2{0, 0}));

    // A rect 100 wide and 40 high. With both anchors at the centre the size delta equals the size,
    // so (100, 40) shows that moving it out of sight keeps the dimensions while x goes to -90000.
    rect.SetRect({-50, -20, 100, 40});
    VexelAPI::SetOutScreen(&rect);
    EXPECT_EQ(rect.AnchorMin(), (host::Vector2{0.5f, 0.5f}));
    EXPECT_EQ(rect.AnchorMax(), (host::Vector2{0.5f, 0.5f}));
    EXPECT_EQ(rect.SizeDelta(), (host::Vector2{100, 40}));
    EXPECT_EQ(rect.LocalPosition(), (host::Vector3{-90000, 0, 0}));
}

TEST_F(UIShortcutsTest, LoadTextHandsOverTheTextOrNone) {
    const std::filesystem::path file = m_Folder.Path() / "note.txt";
    // Text outside ASCII, so that bytes damaged on the way would show in the comparison.
    std::ofstream(file) << "你好";
    host::GameObject& loader = World().CreateObject("Loader");
    // The routines need a component to run on, and the probe serves as that owner.
    auto& host = loader.AddComponent<ActiveProbe>();
    std::vector<std::optional<std::string>> got;
    host.StartRoutine(
        HostkitAPI::LoadText(file.string(), [&](std::optional<std::string> text) { got.push_back(text); }));
    // A file that does not exist must still answer, with an empty optional. Without that call the
    // loop below would run until its deadline.
    host.StartRoutine(HostkitAPI::LoadText((m_Folder.Path() / "none.txt").string(),
                                           [&](std::optional<std::string> text) { got.push_back(text); }));
    // The reads run on threads: frames until both answered.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (got.size() < 2 && std::chrono::steady_clock::now() < deadline) {
        Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(got.size(), 2u);
    // The two reads may finish in either order, so the results are searched for and not compared
    // by position.
    EXPECT_NE(std::find(got.begin(), got.end(), std::optional<std::string>("你好")), got.end());
    EXPECT_NE(std::find(got.begin(), got.end(), std::nullopt), got.end());
}

} // namespace
} // namespace brumbix::test
