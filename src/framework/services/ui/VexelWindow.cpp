/*
 * Runs a window's logic object from its scene component. OnCreate binds the bridge, makes the
 * logic from the module name and initialises it; the enable, disable and destroy hooks and the
 * input and tween entries then forward to it. If the logic cannot be made, m_Instance stays null
 * and the lifecycle hooks do nothing, with no later attempt. StretchCanvases and ReleaseOwned are
 * shared with VexelBehaviour.
 */
#include "framework/services/ui/VexelWindow.h"

#include "framework/core/event/EventManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/timer/TimerManager.h"
#include "framework/services/ui/ITweenPlayFinish.h"
#include "framework/services/ui/UILogicFactory.h"
#include "framework/services/ui/UIManager.h"
#include "host/scene/ComponentRegistry.h"
#include "host/scene/ComponentSettings.h"
#include "host/scene/GameObject.h"
#include "host/scene/RectTransform.h"

namespace brumbix {

BRUMBIX_REGISTER_COMPONENT(VexelWindow);

void StretchCanvases(const VexelBridge& bridge) {
    for (const auto& canvas : bridge.Canvas) {
        // Handles are weak and may be null from a failed bind, so gone or missing surfaces are
        // passed over.
        if (host::Canvas* surface = canvas.Get()) {
            if (host::RectTransform* rect = surface->GetGameObject().GetRectTransform()) {
                rect->Stretch();
            }
        }
    }
}

void ReleaseOwned(ObjectRef logic) {
    // Objects can be destroyed when GameEntry no longer exists; there is then no event or timer
    // manager to ask.
    if (!GameEntry::Exists() || logic.IsNull()) {
        return;
    }
    GameEntry::Event().UnsubscribeOwner(logic);
    GameEntry::Timer().RemoveByOwner(logic);
}

VexelWindow::~VexelWindow() = default;

std::unique_ptr<host::Component> VexelWindow::Clone() const {
    auto copy = std::make_unique<VexelWindow>();
    copy->m_Template = m_Template;
    m_Template.binding.PrepareCopy(GetGameObject(), copy->m_Template.binding);
    copy->SetEnabled(IsEnabled());
    return copy;
}

void VexelWindow::ReadSettings(host::ComponentSettings& settings) {
    m_Template.Read(settings);
}

void VexelWindow::OnCreate() {
    // Bound before the logic is made, because InitWidget takes its widgets from m_Bridge.
    m_Template.binding.Bind(GetGameObject(), m_Bridge);
    std::string fullName;
    std::unique_ptr<UIModule> made = MakeUILogic(m_Template.moduleName, fullName);
    if (!made) {
        return;
    }
    auto* window = dynamic_cast<UIWindow*>(made.get());
    if (window == nullptr) {
        ReportUILogicNotOfKind(fullName);
        return;
    }
    made.release();
    // Stored before Init, so UIModuleInstance already returns the logic to code called from
    // InitWidget or OnInit.
    m_Instance.reset(window);
    StretchCanvases(m_Bridge);
    window->Init(*this);
    m_Input.Find(window);
    // Null when the logic does not implement the interface. It points into the object m_Instance
    // owns, so it must not outlive it.
    m_TweenPlayFinish = dynamic_cast<ITweenPlayFinish*>(window);
}

void VexelWindow::OnEnable() {
    if (m_Instance) {
        m_Instance->OnActivate();
    }
}

void VexelWindow::OnDisable() {
    if (m_Instance) {
        m_Instance->OnDeactivate();
    }
}

void VexelWindow::OnDestroy() {
    if (!m_Instance) {
        return;
    }
    // The teardown hooks run before the release, so a handler or timer they add under this owner
    // is removed too.
    m_Instance->Destroy();
    // Kept until the component goes: a hook may still be running on it further up the stack.
    ReleaseOwned(ObjectRef(m_Instance.get()));
}

void VexelWindow::OnClick(host::GameObject* clicked) {
    // Lives until the handler returns, so whatever the logic does in answer to the click falls
    // within its scope; OnPress opens no such scope.
    const UIManager::PlayerPress press;
    m_Input.OnClick(clicked);
}

void VexelWindow::OnSelect(host::GameObject* toggled, bool value) {
    const UIManager::PlayerPress press;
    m_Input.OnSelect(toggled, value);
}

void VexelWindow::OnPress(host::GameObject* pressed, bool isPress) {
    m_Input.OnPress(pressed, isPress);
}

void VexelWindow::OnTweenPlayFinish(host::GameObject& tweened) {
    if (m_TweenPlayFinish != nullptr) {
        m_TweenPlayFinish->OnPlayTweenFinish(&tweened);
    }
}

void VexelWindow::OnPointerDown(host::PointerEventData& data) {
    OnPress(data.hitObject, true);
}

void VexelWindow::OnPointerUp(host::PointerEventData& data) {
    OnPress(data.hitObject, false);
}

void VexelWindow::OnBoundPointerEvent(host::PointerEvent event, host::PointerEventData& data,
                                      host::GameObject& source) {
    // The handler gets source when nothing was hit, for example on a release over empty space.
    // Events other than Down and Up are ignored.
    host::GameObject* pressed = data.hitObject != nullptr ? data.hitObject : &source;
    if (event == host::PointerEvent::Down) {
        OnPress(pressed, true);
    } else if (event == host::PointerEvent::Up) {
        OnPress(pressed, false);
    }
}

} // namespace brumbix
