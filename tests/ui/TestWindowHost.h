#pragma once

#include "framework/services/ui/IUIManager.h"
#include "host/HostServices.h"
#include "host/scene/GameObject.h"
#include "host/scene/World.h"
#include "host/ui/Canvas.h"
#include "host/ui/UiSystem.h"

namespace brumbix::test {

// A window host for tests: a root and a clone layer with canvases in the host's world, the host's
// input, and nothing done when windows open, close or load.
class TestWindowHost : public IUIManager {
public:
    void MakeWindowHost(host::HostServices& host) {
        host::World& world = host.SceneWorld();
        root = &world.CreateObject("UIRoot", nullptr, host::TransformKind::Rect);
        root->AddComponent<host::Canvas>();
        cloneLayer = &world.CreateObject("CloneLayer", nullptr, host::TransformKind::Rect);
        cloneLayer->AddComponent<host::Canvas>();
        input = &host.Ui().Input();
    }

    host::GameObject* GetRoot() override { return root; }
    host::InputDispatcher* GetEventSystem() override { return input; }
    host::GameObject* GetCloneLayer() override { return cloneLayer; }
    void OpenLoading() override {}
    void CloseLoading() override {}
    void OpenWindow(const UIPathData&) override {}
    void CloseWindow() override {}

    host::GameObject* root = nullptr;
    host::GameObject* cloneLayer = nullptr;
    host::InputDispatcher* input = nullptr;
};

} // namespace brumbix::test
