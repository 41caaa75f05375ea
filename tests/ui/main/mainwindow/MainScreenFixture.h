/*
 * Runs the real main window over a new game while recording what other windows it opens. The
 * window manager asks TemplateFor() for each template and gets the shipped one for the main window
 * and for paths in realTemplates, and a probe for the other windows in the table. A probe's
 * OnOpen() turns its argument into an OpenedWindow and adds it through g_OpenedWindows to the
 * fixture's opened list, which Opened() and Arguments() search. SetUp() must have run before
 * OpenMain(), and OpenMain() before Find() or TextAt().
 */
#pragma once

#include "framework/core/control/ControlManager.h"
#include "framework/core/event/EventManager.h"
#include "framework/core/pool/ReferencePool.h"
#include "framework/services/ScriptedAssets.h"
#include "framework/services/resource/ResourceManager.h"
#include "framework/services/ui/UILayer.h"
#include "framework/services/ui/UIManager.h"
#include "framework/services/ui/UIPathData.h"
#include "framework/services/ui/UIWindow.h"
#include "framework/services/ui/VexelWindow.h"
#include "game/state/event/EventID.h"
#include "game/state/event/UIEvent.h"
#include "game/state/fixture/StateFixture.h"
#include "host/scene/GameObject.h"
#include "host/scene/Template.h"
#include "host/scene/TemplateLoader.h"
#include "host/scene/World.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/InputDispatcher.h"
#include "host/ui/Text.h"
#include "ui/TestWindowHost.h"
#include "ui/main/dialog/ToastParamData.h"
#include "ui/main/mainwindow/EnergyType.h"
#include "ui/main/mainwindow/RewardParamData.h"
#include "ui/main/mainwindow/ShopShowParam.h"
#include "ui/main/mainwindow/UIMainWindow.h"
#include "ui/main/window/UIInfo.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace brumbix::test {

// One window a main-screen test saw opening: its template name and what its open argument said.
struct OpenedWindow {
    std::string name;
    std::string argument; // "shop 3", "energy 1", "reward 1 10000", "toast <text>", "text <text>", "at", ""
    // Set from a reward's target, a text's source or a transform's position; the other arguments
    // leave it at its default.
    host::Vector3 position;
    host::Vector3 from;            // a reward fly's start
    std::function<void()> arrived; // a reward fly's: what runs when its icons arrive
};

// Probes are created from a module name and hold no link to the fixture, so they reach its list
// through this pointer. It is null outside a running test, and probes then record nothing.
inline std::vector<OpenedWindow>* g_OpenedWindows = nullptr;

// Stands in for every window but the main one: notes how it was opened and gives its argument back.
class MainScreenProbeWindow final : public UIWindow {
public:
    // Tries the known argument types in turn; one that matches none leaves the argument text
    // empty. As the receiver, the probe copies what it needs from a pooled parameter and then
    // releases it, so nothing may be read from it afterwards. A shop type of value 3 is noted as
    // "shop 3".
    void OnOpen(ObjectRef userData) override {
        OpenedWindow opened{WindowObject()->Name(), "", {}, {}, {}};
        if (auto* shop = userData.As<ShopShowParam>()) {
            opened.argument = "shop " + std::to_string(static_cast<int>(shop->type));
            ReferencePool::Release(shop);
        } else if (auto* energy = userData.As<EnergyShowParam>()) {
            opened.argument = "energy " + std::to_string(static_cast<int>(energy->type));
            ReferencePool::Release(energy);
        } else if (auto* reward = userData.As<RewardParamData>()) {
            opened.argument =
                "reward " + std::to_string(reward->ItemId) + " " + std::to_string(reward->ItemCount);
            opened.position = reward->toPos;
            opened.from = reward->fromPos;
            // Moved out before the release, so that a test can run the callback later and decide
            // when the icons arrive.
            opened.arrived = std::move(reward->Arrived);
            ReferencePool::Release(reward);
        } else if (auto* toast = userData.As<ToastParamData>()) {
            opened.argument = "toast " + toast->Content;
            ReferencePool::Release(toast);
        } else if (auto* text = userData.As<TextParamData>()) {
            opened.argument = "text " + text->m_Content;
            opened.position = text->m_Source;
            ReferencePool::Release(text);
        } else if (auto* transform = userData.As<host::Transform>()) {
            // A transform belongs to its object and not to a pool, so it is read but not released.
            opened.argument = "at";
            opened.position = transform->Position();
        }
        if (g_OpenedWindows != nullptr) {
            g_OpenedWindows->push_back(std::move(opened));
        }
    }
};

// The game state of a new game on role 1 with the shipped tables, the window manager over a root with
// the shipped main-window template and a probe for every other window, and a scripted asset back-end.
class MainScreenFixture : public StateFixture, public TestWindowHost {
protected:
    bool UseContentTables() const override { return true; }

    void SetUp() override {
        StateFixture::SetUp();
        g_OpenedWindows = &opened;
        auto loader = std::make_unique<ScriptedLoader>();
        // The raw pointer is taken before ownership moves to the resource manager; tests use it to
        // reach the loader.
        assets = loader.get();
        GameEntry::Resource().SetAssetLoader(std::move(loader));
        LoadAll();
        NewGame(1);
        Drain();
        // root, cloneLayer and input are null until this call, so it comes before the fixture is
        // handed to Initialize() as the window host.
        MakeWindowHost(Host());
        // done runs within the request itself, so a template is delivered before the source
        // returns and no test has to wait for it.
        UI().SetTemplateSource(
            [this](const std::string& path, UIManager::TemplateLoaded done) { done(TemplateFor(path)); });
        UI().Initialize(*this);
    }
    void TearDown() override {
        g_OpenedWindows = nullptr;
        StateFixture::TearDown();
    }

    static UIManager& UI() { return GameEntry::UI(); }

    // Opens the main window through the window manager and gives its logic.
    UIMainWindow& OpenMain() {
        UI().OpenWindow(UIInfo::UIMainWindow);
        // The list must hold exactly one main window; otherwise the message prints the captured
        // errors to help find the cause.
        const auto windows =
            UI().GetLayer(UIInfo::UIMainWindow.GetLayerType())->GetWindowList("UIMainWindow");
        EXPECT_EQ(windows.size(), 1u) << ::testing::PrintToString(m_Log.Errors());
        main = windows.empty() ? nullptr : dynamic_cast<UIMainWindow*>(windows.front());
        EXPECT_NE(main, nullptr);
        return *main;
    }
    // Paths start at the main window's object. A missing object, or a call before OpenMain(),
    // fails the test without stopping it and gives null, so callers check the result.
    host::GameObject* Find(const std::string& path) const {
        host::GameObject* found = main != nullptr ? main->WindowObject()->Find(path) : nullptr;
        EXPECT_NE(found, nullptr) << path;
        return found;
    }
    std::string TextAt(const std::string& path) const {
        host::GameObject* object = Find(path);
        const host::Text* text = object != nullptr ? object->GetComponent<host::Text>() : nullptr;
        // The marker covers both a missing object and one without a Text, and makes a failed
        // comparison readable.
        return text != nullptr ? text->GetText() : "<no text>";
    }
    // Counts openings, not windows still open: closing one does not lower the number. Windows
    // opened from shipped templates never appear here, since only probes record.
    int Opened(const std::string& name) const {
        int count = 0;
        for (const OpenedWindow& o : opened) {
            count += o.name == name ? 1 : 0;
        }
        return count;
    }
    // One entry per opening, in the order they happened, with repeats kept.
    std::vector<std::string> Arguments(const std::string& name) const {
        std::vector<std::string> arguments;
        for (const OpenedWindow& o : opened) {
            if (o.name == name) {
                arguments.push_back(o.argument);
            }
        }
        return arguments;
    }
    void CloseAll() {
        for (const UIPathData* path : UIInfo::All()) {
            // The main window is left open, and windows that are not showing are skipped.
            if (path != &UIInfo::UIMainWindow && UI().IsUIShow(*path)) {
                UI().CloseWindow(*path);
            }
        }
    }

    ScriptedLoader* assets = nullptr;
    UIMainWindow* main = nullptr;
    // Further windows, by template path, opened from their shipped templates rather than probes.
    std::set<std::string> realTemplates;
    std::vector<OpenedWindow> opened;

private:
    // The first answer for a path is kept for the whole test, so a path has to be in realTemplates
    // before its window is first opened.
    std::shared_ptr<const host::Template> TemplateFor(const std::string& path) {
        if (const auto found = m_Templates.find(path); found != m_Templates.end()) {
            return found->second;
        }
        std::shared_ptr<const host::Template> made;
        if (path == UIInfo::UIMainWindow.Path() || realTemplates.count(path) > 0) {
            const std::filesystem::path file =
                std::filesystem::path(std::getenv("BRUMBIX_SOURCE_DIR")) / "content" / path;
            std::ifstream in(file, std::ios::binary);
            std::stringstream bytes;
            bytes << in.rdbuf();
            host::TemplateLoad load = host::LoadTemplate(path, bytes.str());
            // A template that does not load fails the test but lets it run on; made stays null and
            // is what the caller receives.
            EXPECT_TRUE(load) << load.error();
            if (load) {
                made = std::move(load).value();
            }
        } else if (const UIPathData* data = FindByPath(path)) {
            // A probe's template is a bare rect object named after the window, which is the name
            // OnOpen() records. Its module name selects MainScreenProbeWindow as the window's
            // logic.
            auto object = std::make_unique<host::GameObject>(data->Name(), host::TransformKind::Rect);
            object->AddComponent<VexelWindow>().SetModuleName("MainScreenProbeWindow");
            made = std::make_shared<host::Template>(data->Name(), std::move(object));
        }
        // Null results are stored too, so an unknown path or a failed load is not tried again.
        m_Templates[path] = made;
        return made;
    }
    // Compares the full template path with each descriptor and gives null for a path outside the
    // table.
    static const UIPathData* FindByPath(const std::string& path) {
        for (const UIPathData* data : UIInfo::All()) {
            if (data->Path() == path) {
                return data;
            }
        }
        return nullptr;
    }

    std::map<std::string, std::shared_ptr<const host::Template>> m_Templates;
};

} // namespace brumbix::test
