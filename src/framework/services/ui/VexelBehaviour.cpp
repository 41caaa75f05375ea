/*
 * Ties a widget object to its logic object: makes the logic on demand, binds its bridge and passes
 * events on to it. OnCreate and UIModuleInstance both lead into Awake and CreateMoudleInstane,
 * which call each other; m_IsAwake keeps the binding and Init to a single pass. Clicks, toggles
 * and presses go through m_Input, which is pointed at the logic once Init has returned.
 */
#include "framework/services/ui/VexelBehaviour.h"

#include "framework/services/ui/UILogicFactory.h"
#include "framework/services/ui/UIManager.h"
#include "framework/services/ui/VexelWindow.h"
#include "host/scene/ComponentRegistry.h"
#include "host/scene/ComponentSettings.h"

namespace brumbix {

BRUMBIX_REGISTER_COMPONENT(VexelBehaviour);

VexelBehaviour::~VexelBehaviour() = default;

std::unique_ptr<host::Component> VexelBehaviour::Clone() const {
    auto copy = std::make_unique<VexelBehaviour>();
    copy->m_Template = m_Template;
    // Has to follow the assignment above, which clears the copy's resolved targets; in the other
    // order the ones handed over here would be lost.
    m_Template.binding.PrepareCopy(GetGameObject(), copy->m_Template.binding);
    copy->SetEnabled(IsEnabled());
    return copy;
}

void VexelBehaviour::ReadSettings(host::ComponentSettings& settings) {
    m_Template.Read(settings);
}

UIBehaviour* VexelBehaviour::UIModuleInstance() {
    if (!m_ModuleInstance) {
        CreateMoudleInstane();
    }
    return m_ModuleInstance.get();
}

void VexelBehaviour::CreateMoudleInstane() {
    if (m_ModuleInstance) {
        return;
    }
    std::string fullName;
    std::unique_ptr<UIModule> made = MakeUILogic(m_Template.moduleName, fullName);
    if (!made) {
        return;
    }
    // Ownership moves only after the cast succeeds; on a mismatch made still holds the object and
    // deletes it on return.
    auto* behaviour = dynamic_cast<UIBehaviour*>(made.get());
    if (behaviour == nullptr) {
        ReportUILogicNotOfKind(fullName);
        return;
    }
    made.release();
    m_ModuleInstance.reset(behaviour);
    // Returns at once when Awake was the caller; the outer Awake then goes on to bind and Init.
    Awake();
}

void VexelBehaviour::Awake() {
    if (m_IsAwake) {
        return;
    }
    // Set before the logic is made, since CreateMoudleInstane calls back into Awake; set later,
    // Init would run twice.
    m_IsAwake = true;
    if (!m_ModuleInstance) {
        CreateMoudleInstane();
    }
    if (!m_ModuleInstance) {
        return;
    }
    m_Template.binding.Bind(GetGameObject(), m_Bridge);
    m_ModuleInstance->Init(*this);
    StretchCanvases(m_Bridge);
    m_Input.Find(m_ModuleInstance.get());
}

void VexelBehaviour::OnCreate() {
    Awake();
}

void VexelBehaviour::OnEnable() {
    if (UIBehaviour* logic = UIModuleInstance()) {
        logic->OnActivate();
    }
}

void VexelBehaviour::OnDisable() {
    if (UIBehaviour* logic = UIModuleInstance()) {
        logic->OnDeactivate();
    }
}

void VexelBehaviour::OnDestroy() {
    if (UIBehaviour* logic = UIModuleInstance()) {
        logic->Destroy();
        ReleaseOwned(ObjectRef(logic));
    }
}

void VexelBehaviour::OnClick(host::GameObject* clicked) {
    const UIManager::PlayerPress press;
    m_Input.OnClick(clicked);
}

void VexelBehaviour::OnSelect(host::GameObject* toggled, bool value) {
    const UIManager::PlayerPress press;
    m_Input.OnSelect(toggled, value);
}

void VexelBehaviour::OnPress(host::GameObject* pressed, bool isPress) {
    m_Input.OnPress(pressed, isPress);
}

void VexelBehaviour::OnPointerDown(host::PointerEventData& data) {
    OnPress(data.hitObject, true);
}

void VexelBehaviour::OnPointerUp(host::PointerEventData& data) {
    OnPress(data.hitObject, false);
}

void VexelBehaviour::OnBoundPointerEvent(host::PointerEvent event, host::PointerEventData& data,
                                         host::GameObject& source) {
    // When the pointer hit nothing, source stands in for it; OnPointerDown and OnPointerUp pass
    // the null on instead.
    host::GameObject* pressed = data.hitObject != nullptr ? data.hitObject : &source;
    if (event == host::PointerEvent::Down) {
        OnPress(pressed, true);
    } else if (event == host::PointerEvent::Up) {
        OnPress(pressed, false);
    }
}

} // namespace brumbix
