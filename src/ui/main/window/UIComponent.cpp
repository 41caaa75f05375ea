/*
 * Gives the window manager the scene objects it builds on and adds the game's reactions to windows
 * opening and closing. The two paths must be read from the settings before creation, which
 * resolves them and hands this component to the manager only if both objects are found. OpenWindow
 * and CloseWindow do not open or close the window concerned; they clear the unlock tip and fire
 * the tutorial and welcome events.
 */
#include "ui/main/window/UIComponent.h"

#include "framework/core/event/EventManager.h"
#include "framework/core/log/LoggerManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/services/ui/UIManager.h"
#include "framework/services/ui/UIPathData.h"
#include "game/state/event/UIEvent.h"
#include "host/HostServices.h"
#include "host/scene/ComponentRegistry.h"
#include "host/scene/ComponentSettings.h"
#include "host/scene/GameObject.h"
#include "host/ui/ObjectPath.h"
#include "host/ui/UiSystem.h"
#include "ui/main/window/UIInfo.h"

namespace brumbix {

BRUMBIX_REGISTER_COMPONENT(UIComponent);

UIComponent::UIComponent(const UIComponent& other)
    : CopyableComponent(other), m_RootPath(other.m_RootPath), m_CloneLayerPath(other.m_CloneLayerPath) {}

void UIComponent::ReadSettings(host::ComponentSettings& settings) {
    m_RootPath = settings.String("root");
    m_CloneLayerPath = settings.String("cloneLayer");
}

void UIComponent::OnCreate() {
    m_Root = host::ResolvePath(GetGameObject(), m_RootPath);
    m_CloneLayer = host::ResolvePath(GetGameObject(), m_CloneLayerPath);
    if (!m_Root || !m_CloneLayer) {
        GameEntry::Logger().Error("UIComponent: no window root at '{0}' or no layer at '{1}'", m_RootPath,
                                  m_CloneLayerPath);
        return;
    }
    GameEntry::UI().Initialize(*this);
}

host::InputDispatcher* UIComponent::GetEventSystem() {
    return &GameEntry::Host().Ui().Input();
}

void UIComponent::OpenLoading() {
    UIManager& ui = GameEntry::UI();
    // Asking first lets callers repeat the call while the indicator is already up.
    if (!ui.IsUIShow(UIInfo::UILoadingWindow)) {
        ui.OpenWindow(UIInfo::UILoadingWindow);
    }
}

void UIComponent::CloseLoading() {
    GameEntry::UI().CloseWindow(UIInfo::UILoadingWindow);
}

void UIComponent::OpenWindow(const UIPathData& pathData) {
    const LayerType layer = pathData.GetLayerType();
    // The unlock tip is itself on NETLayer, so this return also keeps its own opening from closing
    // it below.
    if (layer == LayerType::VIEWGroupLayer || layer == LayerType::NETLayer) {
        return;
    }
    UIManager& ui = GameEntry::UI();
    if (ui.IsUIShow(UIInfo::UIPartUnlockTipWindow)) {
        ui.CloseWindow(UIInfo::UIPartUnlockTipWindow);
    }
    GameEntry::Event().FireNow(this, UIEvent::GuideCloseUI);
}

void UIComponent::CloseWindow() {
    // With pop-ups stacked, closing the upper one stops here; both events wait until none is
    // shown.
    if (GameEntry::UI().IsShowPop()) {
        return;
    }
    GameEntry::Event().FireNow(this, UIEvent::GuideStart);
    GameEntry::Event().Fire(this, UIEvent::ShowWelcome);
}

} // namespace brumbix
