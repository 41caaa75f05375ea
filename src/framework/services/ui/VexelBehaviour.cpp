#include "framework/services/ui/VexelBehaviour.h"

#include "framework/services/ui/UILogicFactory.h"
#include "framework/services/ui/VexelWindow.h"
#include "host/scene/ComponentRegistry.h"
#include "host/scene/ComponentSettings.h"

namespace brumbix {

BRUMBIX_REGISTER_COMPONENT(VexelBehaviour);

VexelBehaviour::~VexelBehaviour() = default;

std::unique_ptr<host::Component> VexelBehaviour::Clone() const {
    auto copy = std::make_unique<VexelBehaviour>();
    m_Binding.PrepareCopy(GetGameObject(), copy->m_Binding);
    copy->m_ModuleName = m_ModuleName;
    copy->m_GroupName = m_GroupName;
    copy->m_LayerType = m_LayerType;
    copy->m_InstanceType = m_InstanceType;
    copy->SetEnabled(IsEnabled());
    return copy;
}

void VexelBehaviour::ReadSettings(host::ComponentSettings& settings) {
    m_ModuleName = settings.String("moduleName");
    m_GroupName = settings.String("groupName");
    m_LayerType = static_cast<LayerType>(settings.Int("layerType", static_cast<int>(LayerType::VIEWLayer)));
    m_InstanceType = settings.Int("instanceType", 0) == static_cast<int>(InstanceType::Multiply)
                         ? InstanceType::Multiply
                         : InstanceType::Single;
    m_Binding.paths.Read(settings);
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
    std::unique_ptr<UIModule> made = MakeUILogic(m_ModuleName, fullName);
    if (!made) {
        return;
    }
    auto* behaviour = dynamic_cast<UIBehaviour*>(made.get());
    if (behaviour == nullptr) {
        ReportUILogicNotOfKind(fullName);
        return;
    }
    made.release();
    m_ModuleInstance.reset(behaviour);
    Awake();
}

void VexelBehaviour::Awake() {
    if (m_IsAwake) {
        return;
    }
    m_IsAwake = true;
    if (!m_ModuleInstance) {
        CreateMoudleInstane();
    }
    if (!m_ModuleInstance) {
        return;
    }
    m_Binding.Bind(GetGameObject(), m_Bridge);
    m_ModuleInstance->Init(*this);
    StretchCanvases(m_Bridge);
    m_PointClick = dynamic_cast<IPointClick*>(m_ModuleInstance.get());
    m_PointSelect = dynamic_cast<IPointSelect*>(m_ModuleInstance.get());
    m_PointPress = dynamic_cast<IPointPress*>(m_ModuleInstance.get());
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
    if (m_PointClick != nullptr) {
        m_PointClick->OnClick(clicked);
    }
}

void VexelBehaviour::OnSelect(host::GameObject* toggled, bool value) {
    if (m_PointSelect != nullptr) {
        m_PointSelect->OnSelect(toggled, value);
    }
}

void VexelBehaviour::OnPress(host::GameObject* pressed, bool isPress) {
    if (m_PointPress != nullptr) {
        m_PointPress->OnPress(pressed, isPress);
    }
}

void VexelBehaviour::OnPointerDown(host::PointerEventData& data) {
    OnPress(data.hitObject, true);
}

void VexelBehaviour::OnPointerUp(host::PointerEventData& data) {
    OnPress(data.hitObject, false);
}

void VexelBehaviour::OnBoundPointerEvent(host::PointerEvent event, host::PointerEventData& data,
                                         host::GameObject& source) {
    host::GameObject* pressed = data.hitObject != nullptr ? data.hitObject : &source;
    if (event == host::PointerEvent::Down) {
        OnPress(pressed, true);
    } else if (event == host::PointerEvent::Up) {
        OnPress(pressed, false);
    }
}

} // namespace brumbix
