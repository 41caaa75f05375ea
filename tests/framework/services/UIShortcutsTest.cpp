#include "UITestWindows.h"
#include "framework/services/ui/shortcuts/ExtendsHostkit.h"
#include "framework/services/ui/shortcuts/HostkitAPI.h"
#include "framework/services/ui/shortcuts/VexelAPI.h"
#include "host/scene/RectTransform.h"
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
    const host::Handle<host::GameObject> handle(gone);
    World().DestroyImmediate(gone);
    // What a handle to a destroyed object gives.
    host::GameObject* missing = handle.Get();
    ASSERT_EQ(missing, nullptr);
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
    EXPECT_EQ(parent.ChildCount(), 0u);
    EXPECT_EQ(parent.GetTransform().LocalScale(), host::Vector3::One());
}

TEST_F(UIShortcutsTest, SetActiveOnlyWhenTheFlagDiffers) {
    host::GameObject& object = World().CreateObject("Panel");
    auto& probe = object.AddComponent<ActiveProbe>();
    HostkitAPI::SetActive(&object, true);
    HostkitAPI::SetActive(&probe, false);
    HostkitAPI::SetActive(&probe, false);
    EXPECT_EQ(probe.enables, 1);
    EXPECT_EQ(probe.disables, 1);
    HostkitAPI::SetEnabled(&probe, false);
    EXPECT_FALSE(probe.IsEnabled());
}

TEST_F(UIShortcutsTest, AddChildAndSetParentResetThePlacement) {
    host::GameObject& list = World().CreateObject("List");
    list.GetTransform().SetLocalScale({3, 3, 3});
    host::GameObject& row = World().CreateObject("Row");
    row.GetTransform().SetLocalPosition({5, 6, 7});
    row.GetTransform().SetLocalEulerAngles({0, 0, 45});
    row.GetTransform().SetLocalScale({2, 2, 2});
    host::GameObject* copy = HostkitAPI::AddChild(&list, &row);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Parent(), &list);
    EXPECT_EQ(copy->Name(), "Row");
    EXPECT_EQ(copy->GetTransform().LocalPosition(), host::Vector3{});
    EXPECT_EQ(copy->GetTransform().LocalEulerAngles(), host::Vector3{});
    EXPECT_EQ(copy->GetTransform().LocalScale(), host::Vector3::One());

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
    host::GameObject& direct = World().CreateObject("Hand", &model);
    EXPECT_EQ(HostkitAPI::GetChild(&model.GetTransform(), "Body/Arm/Hand"), &hand.GetTransform());
    EXPECT_EQ(HostkitAPI::GetChild(&model.GetTransform(), "Hand"), &direct.GetTransform());
    EXPECT_EQ(HostkitAPI::GetChild(&body.GetTransform(), "Hand"), &hand.GetTransform())
        << "three levels down";
    EXPECT_EQ(HostkitAPI::GetChild(&model.GetTransform(), "Leg"), nullptr);
}

TEST_F(UIShortcutsTest, LogicObjectsByKind) {
    AddWindow(UIPathData::Init("Test/UIKind.prefab", LayerType::POPLayer));
    host::GameObject* window = World().Instantiate(*templates.begin()->second, nullptr);
    EXPECT_NE(HostkitAPI::GetWindiw<TraceWindow>(window), nullptr);
    EXPECT_EQ(HostkitAPI::GetWindiw<UIWindow>(root), nullptr);
    EXPECT_EQ(HostkitAPI::GetBehaviour<UIBehaviour>(window), nullptr);
    EXPECT_EQ(HostkitAPI::PlatformFolderName(), "android");
    EXPECT_EQ(ExtendsHostkit::GetOrAddComponent<Dispatcher>(root), dispatcher);
    EXPECT_NE(ExtendsHostkit::GetOrAddComponent<Dispatcher>(window), nullptr);
}

TEST_F(UIShortcutsTest, FullScreenAndOutOfSight) {
    host::GameObject& panel = World().CreateObject("Panel", nullptr, host::TransformKind::Rect);
    host::RectTransform& rect = *panel.GetRectTransform();
    rect.SetAnchorMin({0.1f, 0.2f});
    rect.SetAnchoredPosition({30, 40});
    VexelAPI::SetFullScreen(&rect);
    EXPECT_EQ(rect.AnchorMin(), (host::Vector2{0, 0}));
    EXPECT_EQ(rect.AnchorMax(), (host::Vector2{1, 1}));
    EXPECT_EQ(rect.OffsetMin(), (host::Vector2{0, 0}));
    EXPECT_EQ(rect.OffsetMax(), (host::Vector2{0, 0}));
    EXPECT_EQ(rect.AnchoredPosition(), (host::Vector2{0, 0}));

    rect.SetRect({-50, -20, 100, 40});
    VexelAPI::SetOutScreen(&rect);
    EXPECT_EQ(rect.AnchorMin(), (host::Vector2{0.5f, 0.5f}));
    EXPECT_EQ(rect.AnchorMax(), (host::Vector2{0.5f, 0.5f}));
    EXPECT_EQ(rect.SizeDelta(), (host::Vector2{100, 40}));
    EXPECT_EQ(rect.LocalPosition(), (host::Vector3{-90000, 0, 0}));
}

TEST_F(UIShortcutsTest, LoadTextHandsOverTheTextOrNone) {
    const std::filesystem::path file = m_Folder.Path() / "note.txt";
    std::ofstream(file) << "你好";
    host::GameObject& loader = World().CreateObject("Loader");
    auto& host = loader.AddComponent<ActiveProbe>();
    std::vector<std::optional<std::string>> got;
    host.StartRoutine(
        HostkitAPI::LoadText(file.string(), [&](std::optional<std::string> text) { got.push_back(text); }));
    host.StartRoutine(HostkitAPI::LoadText((m_Folder.Path() / "none.txt").string(),
                                           [&](std::optional<std::string> text) { got.push_back(text); }));
    // The reads run on threads: frames until both answered.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (got.size() < 2 && std::chrono::steady_clock::now() < deadline) {
        Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(got.size(), 2u);
    EXPECT_NE(std::find(got.begin(), got.end(), std::optional<std::string>("你好")), got.end());
    EXPECT_NE(std::find(got.begin(), got.end(), std::nullopt), got.end());
}

} // namespace
} // namespace brumbix::test
