/*
 * Supplies the fixture that UI tests run on and a window class whose hooks leave lines in a trace.
 * The fixture plays the window manager's host itself: it hands over the root, the layer to clone
 * and the input dispatcher, and answers template requests from an in-memory map, at once or
 * through FinishLoads. Window hooks, host calls and test actions append to the same vector, which
 * the hooks reach through a global pointer while a test runs, so one comparison can check their
 * order across all three.
 */
#pragma once

#include "framework/core/registry/GameEntry.h"
#include "framework/services/ui/IUIManager.h"
#include "framework/services/ui/UIBehaviour.h"
#include "framework/services/ui/UILayer.h"
#include "framework/services/ui/UIManager.h"
#include "framework/services/ui/UIPathData.h"
#include "framework/services/ui/UIWindow.h"
#include "framework/services/ui/VexelWindow.h"
#include "host/scene/Template.h"
#include "host/scene/World.h"
#include "host/ui/Canvas.h"
#include "host/ui/InputDispatcher.h"
#include "support/FrameworkFixture.h"
#include "support/LogCapture.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace brumbix::test {

// Where the test windows write "<object>:<hook>".
inline std::vector<std::string>* g_UITrace = nullptr;

// Hooks may run when no fixture is listening, for instance while the host shuts down after the
// pointer was reset; their lines are then dropped.
inline void UITrace(const std::string& line) {
    if (g_UITrace != nullptr) {
        g_UITrace->push_back(line);
    }
}

// A window logic object that traces its hooks under its object's name.
class TraceWindow : public UIWindow {
public:
    void OnActivate() override { Hook("OnActivate"); }
    void OnDeactivate() override { Hook("OnDeactivate"); }
    void InitWidget() override { Hook("InitWidget"); }
    void DestroyWidget() override { Hook("DestroyWidget"); }
    void OnInit() override { Hook("OnInit"); }
    void OnTeardown() override { Hook("OnTeardown"); }
    void OnOpen(ObjectRef userData) override {
        Hook("OnOpen");
        lastUserData = userData;
    }
    void OnClose() override { Hook("OnClose"); }

    ObjectRef lastUserData;

private:
    // Prefixes the name of the window's object, so opening one named UIMain gives UIMain:OnOpen.
    void Hook(const char* hook) { UITrace(WindowObject()->Name() + ":" + hook); }
};

// A registry on a headless host with the window manager set up over a root and a layer template, a
// window host that traces what it hears, and templates served from memory, at once or when asked.
class UIFixture : public FrameworkFixture, public IUIManager {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        g_UITrace = &trace;
        host::World& world = Host().SceneWorld();
        // Both surfaces and the dispatcher must be set before Initialize, because the getters
        // below hand out these pointers and would return null until then.
        root = &world.CreateObject("UIRoot", nullptr, host::TransformKind::Rect);
        root->AddComponent<host::Canvas>();
        cloneLayer = &world.CreateObject("CloneLayer", nullptr, host::TransformKind::Rect);
        cloneLayer->AddComponent<host::Canvas>();
        dispatcher = &Host().Ui().Input();
        UI().SetTemplateSource([this](const std::string& path, UIManager::TemplateLoaded done) {
            const auto found = templates.find(path);
            // An unknown path yields a null template, which is passed on like a loaded one, so a
            // test can play a failed load by leaving out AddWindow.
            std::shared_ptr<const host::Template> loaded = found != templates.end() ? found->second : nullptr;
            if (deferLoads) {
                pending.emplace_back(std::move(loaded), std::move(done));
            } else {
                done(std::move(loaded));
            }
        });
        UI().Initialize(*this);
    }
    void TearDown() override {
        // Reset before the base shuts down, so hooks fired by that shutdown stay out of the trace
        // and no pointer to this fixture's vector outlives it.
        g_UITrace = nullptr;
        FrameworkFixture::TearDown();
    }

    static UIManager& UI() { return GameEntry::UI(); }

    // A window template: a full-screen root carrying a window component of that module.
    void AddWindow(const UIPathData& pathData, const std::string& moduleName = "Game.UI.TraceWindow",
                   bool active = true) {
        auto rootObject = std::make_unique<host::GameObject>(pathData.Name(), host::TransformKind::Rect);
        rootObject->SetActive(active);
        rootObject->AddComponent<VexelWindow>().SetModuleName(moduleName);
        // Keyed by path, so adding the same path again replaces the template for later requests; a
        // request already pending keeps the one it found.
        templates[pathData.Path()] = std::make_shared<host::Template>(pathData.Name(), std::move(rootObject));
    }
    // Completes the deferred loads in the order asked.
    void FinishLoads() {
        // Taken out first, because a callback may ask for another template and append to pending
        // during the loop; such a request waits for the next call.
        auto loads = std::move(pending);
        pending.clear();
        for (auto& [loaded, done] : loads) {
            done(std::move(loaded));
        }
    }
    std::vector<UIWindow*> Windows(const UIPathData& pathData) const {
        return UI().GetLayer(pathData.GetLayerType())->GetWindowList(pathData.Name());
    }
    UIWindow* Window(const UIPathData& pathData) const {
        const auto windows = Windows(pathData);
        // Null when the layer lists no window of that name; with several, the first one.
        return windows.empty() ? nullptr : windows.front();
    }
    UIManager::Action Action(const std::string& name) {
        return [this, name] { trace.push_back("action:" + name); };
    }

    host::GameObject* GetRoot() override { return root; }
    host::InputDispatcher* GetEventSystem() override { return dispatcher; }
    host::GameObject* GetCloneLayer() override { return cloneLayer; }
    void OpenLoading() override { trace.push_back("host:OpenLoading"); }
    void CloseLoading() override { trace.push_back("host:CloseLoading"); }
    void OpenWindow(const UIPathData& pathData) override {
        trace.push_back("host:OpenWindow " + pathData.Name());
    }
    void CloseWindow() override { trace.push_back("host:CloseWindow"); }

    std::vector<std::string> trace;
    host::GameObject* root = nullptr;
    host::GameObject* cloneLayer = nullptr;
    host::InputDispatcher* dispatcher = nullptr;
    std::map<std::string, std::shared_ptr<const host::Template>> templates;
    bool deferLoads = false;
    std::vector<std::pair<std::shared_ptr<const host::Template>, UIManager::TemplateLoaded>> pending;
};

} // namespace brumbix::test
