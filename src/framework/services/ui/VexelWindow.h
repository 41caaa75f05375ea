#pragma once

#include "framework/core/event/ObjectRef.h"
#include "framework/services/ui/IPointClick.h"
#include "framework/services/ui/IPointPress.h"
#include "framework/services/ui/IPointSelect.h"
#include "framework/services/ui/InstanceType.h"
#include "framework/services/ui/LayerType.h"
#include "framework/services/ui/LogicInput.h"
#include "framework/services/ui/UIWindow.h"
#include "framework/services/ui/VexelBridge.h"
#include "host/scene/Component.h"
#include "host/tween/TweenFinishTarget.h"
#include "host/ui/BoundPointerTarget.h"
#include "host/ui/PointerEventData.h"

#include <memory>
#include <string>

namespace brumbix {

class ITweenPlayFinish;

// The component on a window template. When the window object is first created it makes the logic object
// named by its module name (class "GameMain.Runtime.UI.{last segment}"), binds the bridge and runs
// InitWidget and OnInit; then it forwards the object's activation, deactivation and destruction and the
// clicks, toggle changes, presses and tween ends aimed at it. Settings:
//
//   { "type": "VexelWindow", "moduleName": "UIShopWindow", "groupName": "", "layerType": 2,
//     "instanceType": 0, "bridge": { ... see BridgePaths } }
//
// Group, layer and instance type are kept for the template's authors; the descriptor decides at run time.
class VexelWindow final : public host::Component,
                          public host::TweenFinishTarget,
                          public host::BoundPointerTarget,
                          public IPointClick,
                          public IPointSelect,
                          public IPointPress {
public:
    VexelWindow() = default;
    ~VexelWindow() override;
    std::unique_ptr<host::Component> Clone() const override;
    void ReadSettings(host::ComponentSettings& settings) override;
    void OnCopied(const host::CopyMap& map) override { m_Template.binding.OnCopied(map); }

    // The logic object; null when it could not be made.
    UIWindow* UIModuleInstance() const { return m_Instance.get(); }
    const VexelBridge& Bridge() const { return m_Bridge; }
    const std::string& ModuleName() const { return m_Template.moduleName; }
    const std::string& GroupName() const { return m_Template.groupName; }
    LayerType GetLayerType() const { return m_Template.layerType; }
    InstanceType GetInstanceType() const { return m_Template.instanceType; }

    // For windows put together in code; both take effect when the object is first created.
    void SetModuleName(std::string moduleName) { m_Template.moduleName = std::move(moduleName); }
    void SetBridgePaths(BridgePaths paths) { m_Template.binding.paths = std::move(paths); }
    const BridgePaths& GetBridgePaths() const { return m_Template.binding.paths; }

    // Passed on to the logic object when it implements the matching interface; else nothing happens.
    void OnClick(host::GameObject* clicked) override;
    void OnSelect(host::GameObject* toggled, bool value) override;
    void OnPress(host::GameObject* pressed, bool isPress) override;
    // The entries that event triggers on the template bind pointer presses and releases to: OnPress of
    // the object under the pointer, true and then false.
    void OnPointerDown(host::PointerEventData& data);
    void OnPointerUp(host::PointerEventData& data);
    void OnBoundPointerEvent(host::PointerEvent event, host::PointerEventData& data,
                             host::GameObject& source) override;
    // The entry template tweens end in: OnPlayTweenFinish of a logic object that implements it.
    void OnTweenPlayFinish(host::GameObject& tweened) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    VexelTemplate m_Template;
    VexelBridge m_Bridge;
    std::unique_ptr<UIWindow> m_Instance;
    LogicInput m_Input;
    ITweenPlayFinish* m_TweenPlayFinish = nullptr;
};

// Stretches each listed surface over its parent.
void StretchCanvases(const VexelBridge& bridge);
// Drops the event handlers and timers a logic object owns.
void ReleaseOwned(ObjectRef logic);

} // namespace brumbix
