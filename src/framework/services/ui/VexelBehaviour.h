#pragma once

#include "framework/services/ui/IPointClick.h"
#include "framework/services/ui/IPointPress.h"
#include "framework/services/ui/IPointSelect.h"
#include "framework/services/ui/InstanceType.h"
#include "framework/services/ui/LayerType.h"
#include "framework/services/ui/LogicInput.h"
#include "framework/services/ui/UIBehaviour.h"
#include "framework/services/ui/VexelBridge.h"
#include "host/scene/Component.h"
#include "host/ui/BoundPointerTarget.h"
#include "host/ui/PointerEventData.h"

#include <memory>
#include <string>

namespace brumbix {

// The component on a widget (panel, list row). Its logic object is made on first need: when the object
// is first created, or earlier when a window's InitWidget asks for it, and again on each later access or
// activation while it cannot be made. Forwards activation, deactivation, destruction, clicks, toggle
// changes and presses. Settings as VexelWindow's, with "type": "VexelBehaviour".
class VexelBehaviour final : public host::Component,
                             public host::BoundPointerTarget,
                             public IPointClick,
                             public IPointSelect,
                             public IPointPress {
public:
    VexelBehaviour() = default;
    ~VexelBehaviour() override;
    std::unique_ptr<host::Component> Clone() const override;
    void ReadSettings(host::ComponentSettings& settings) override;
    void OnCopied(const host::CopyMap& map) override { m_Template.binding.OnCopied(map); }

    // The logic object, made first when there is none; null when it cannot be made.
    UIBehaviour* UIModuleInstance();
    const VexelBridge& Bridge() const { return m_Bridge; }
    const std::string& ModuleName() const { return m_Template.moduleName; }
    void SetModuleName(std::string moduleName) { m_Template.moduleName = std::move(moduleName); }
    void SetBridgePaths(BridgePaths paths) { m_Template.binding.paths = std::move(paths); }
    const BridgePaths& GetBridgePaths() const { return m_Template.binding.paths; }

    // Makes the logic object when there is none; on success runs the creation sequence.
    void CreateMoudleInstane();

    void OnClick(host::GameObject* clicked) override;
    void OnSelect(host::GameObject* toggled, bool value) override;
    void OnPress(host::GameObject* pressed, bool isPress) override;
    // The entries that event triggers on the template bind pointer presses and releases to: OnPress of
    // the object under the pointer, true and then false.
    void OnPointerDown(host::PointerEventData& data);
    void OnPointerUp(host::PointerEventData& data);
    void OnBoundPointerEvent(host::PointerEvent event, host::PointerEventData& data,
                             host::GameObject& source) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Once: binds the bridge, InitWidget and OnInit, the canvases, the input interfaces.
    void Awake();

    VexelTemplate m_Template;
    VexelBridge m_Bridge;
    LogicInput m_Input;
    std::unique_ptr<UIBehaviour> m_ModuleInstance;
    bool m_IsAwake = false;
};

} // namespace brumbix
