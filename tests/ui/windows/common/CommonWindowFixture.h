#pragma once

#include "framework/core/pool/ReferencePool.h"
#include "framework/core/pool/ReferencePoolInfo.h"
#include "framework/core/time/TimeManager.h"
#include "framework/core/utility/TypeName.h"
#include "framework/services/ui/UILayer.h"
#include "framework/services/ui/UIManager.h"
#include "framework/services/ui/UIWindow.h"
#include "host/tween/TweenRunner.h"
#include "host/ui/Canvas.h"
#include "host/ui/InputDispatcher.h"
#include "ui/TestWindowHost.h"
#include "ui/main/widget/WidgetFixture.h"
#include "ui/main/window/UIInfo.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <typeinfo>

namespace brumbix::test {

// The window manager over a root and a clone layer, its templates read from content/Prefab/UI, on top
// of the widget fixture (scripted sounds, the Language table's button labels).
class CommonWindowFixture : public WidgetFixture, public TestWindowHost {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        MakeWindowHost(Host());
        UI().SetTemplateSource(
            [this](const std::string& path, UIManager::TemplateLoaded done) { done(Load(path)); });
        UI().Initialize(*this);
        LoadText(GameEntry::Table().Language(),
                 TableText({LanguageRow(403000, "确定", "OK"), LanguageRow(403001, "取消", "Cancel")}));
    }

    static UIManager& UI() { return GameEntry::UI(); }

    std::shared_ptr<const host::Template> Load(const std::string& path) {
        const char* source = std::getenv("BRUMBIX_SOURCE_DIR");
        if (source == nullptr) {
            ADD_FAILURE() << "BRUMBIX_SOURCE_DIR is not set";
            return nullptr;
        }
        auto& cached = m_Templates[path];
        if (!cached) {
            std::ifstream file(std::filesystem::path(source) / "content" / path, std::ios::binary);
            std::stringstream bytes;
            bytes << file.rdbuf();
            host::TemplateLoad load = host::LoadTemplate(path, bytes.str());
            EXPECT_TRUE(load) << load.error();
            if (load) {
                cached = std::move(load).value();
            }
        }
        return cached;
    }

    // One frame as the application runs it: clock, modules (timers, queued events), objects, tweens.
    void Frame() {
        host::FrameTime& time = Host().Time();
        time.BeginFrame();
        GameEntry::Update(time.DeltaTime(), time.UnscaledDeltaTime());
        Host().SceneWorld().Update(time.DeltaTime(), time.UnscaledDeltaTime());
        Host().Tweens().Update(time.DeltaTime());
        Host().SceneWorld().EndOfFrame();
    }
    // Frames until the framework clock has moved by at least ms.
    void Advance(std::uint64_t ms) {
        const std::uint64_t end = GameEntry::Time().TotalMilliseconds() + ms;
        while (GameEntry::Time().TotalMilliseconds() < end) {
            Frame();
        }
    }

    std::vector<UIWindow*> Windows(const UIPathData& pathData) const {
        return UI().GetLayer(pathData.GetLayerType())->GetWindowList(pathData.Name());
    }
    template <class W>
    W* Window(const UIPathData& pathData) const {
        const auto windows = Windows(pathData);
        return windows.empty() ? nullptr : dynamic_cast<W*>(windows.back());
    }

    // How many objects of the type are taken from the reference pool and not given back.
    template <class T>
    static int InUse() {
        for (const ReferencePoolInfo& info : ReferencePool::GetAllReferencePoolInfos()) {
            if (info.TypeName == FullTypeName(typeid(T))) {
                return info.UsingReferenceCount;
            }
        }
        return 0;
    }

    // Every template load fails.
    bool failLoads = false;
    std::map<std::string, std::shared_ptr<const host::Template>> m_Templates;
};

} // namespace brumbix::test
