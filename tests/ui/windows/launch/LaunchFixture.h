#pragma once

#include "framework/core/event/EventManager.h"
#include "framework/core/routine/CoroutineManager.h"
#include "framework/core/time/TimeManager.h"
#include "framework/services/UITestWindows.h"
#include "framework/services/scene/SceneManager.h"
#include "game/flow/scene/SceneDefine.h"
#include "host/scene/TemplateLoader.h"
#include "ui/main/window/UIInfo.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace brumbix::test {

// A scene of the machine that counts how often it is entered.
template <int N>
class CountingScene final : public SceneBase {
public:
    int Id() const override { return N; }
    int enters = 0;

protected:
    void OnEnter(ObjectRef) override { ++enters; }
};

// The window manager serving the game's own window templates from content/, a worker pool, and a scene
// machine standing in the login scene with the hall next to it.
class LaunchFixture : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        host::GameObject& workers = Host().SceneWorld().CreateObject("Workers", nullptr);
        GameEntry::Coroutine().Initialize(workers);
        auto login = std::make_unique<CountingScene<SceneDefine::Login>>();
        auto hall = std::make_unique<CountingScene<SceneDefine::Hall>>();
        m_Hall = hall.get();
        std::vector<std::unique_ptr<SceneBase>> scenes;
        scenes.push_back(std::move(login));
        scenes.push_back(std::move(hall));
        GameEntry::Scene().Initialize(std::move(scenes));
        GameEntry::Scene().Start(SceneDefine::Login);
        for (const UIPathData* window :
             {&UIInfo::UIBGWindow, &UIInfo::UILaunchWindow, &UIInfo::UILoadingWindow}) {
            AddContentWindow(*window);
        }
    }

    void AddContentWindow(const UIPathData& pathData) {
        const char* source = std::getenv("BRUMBIX_SOURCE_DIR");
        ASSERT_NE(source, nullptr);
        std::ifstream file(std::filesystem::path(source) / "content" / pathData.Path(), std::ios::binary);
        ASSERT_TRUE(file) << pathData.Path();
        std::stringstream bytes;
        bytes << file.rdbuf();
        host::TemplateLoad load = host::LoadTemplate(pathData.Name(), bytes.str());
        ASSERT_TRUE(load) << load.error();
        templates[pathData.Path()] = std::move(load).value();
    }

    template <class W>
    W* Open(const UIPathData& pathData) {
        UI().OpenWindow(pathData);
        return dynamic_cast<W*>(Window(pathData));
    }

    // Frames until the framework clock has moved by at least ms.
    void Advance(std::uint64_t ms) {
        const std::uint64_t end = GameEntry::Time().TotalMilliseconds() + ms;
        while (GameEntry::Time().TotalMilliseconds() < end) {
            Frame();
        }
    }

    int HallEnters() const { return m_Hall->enters; }

private:
    CountingScene<SceneDefine::Hall>* m_Hall = nullptr;
};

} // namespace brumbix::test
