#pragma once

#include "host/scene/Component.h"
#include "host/ui/UiEpoch.h"

#include <cstdint>

namespace brumbix::host {

// What a UI component is to the layout pass, so that one look per component finds them all.
enum UiRole : std::uint8_t {
    kUiRoleNone = 0,
    kUiRoleCanvas = 1 << 0,
    kUiRoleGroup = 1 << 1,
    kUiRoleGraphic = 1 << 2,
    kUiRoleMask = 1 << 3,
    kUiRoleLayoutGroup = 1 << 4,
    kUiRoleFitter = 1 << 5,
    kUiRoleLayoutElement = 1 << 6,
    kUiRoleMeshEffect = 1 << 7,
};

// Base of every UI component. Its becoming live or not is counted (UiEpoch); subclasses hook
// OnUiEnable and OnUiDisable instead.
class UiElement : public Component {
public:
    virtual std::uint8_t UiRoles() const { return kUiRoleNone; }

protected:
    UiElement() = default;
    UiElement(const UiElement&) = default;

    virtual void OnUiEnable() {}
    virtual void OnUiDisable() {}

public:
    // The component as a UiElement, or null: what dynamic_cast gives, remembered per type so that the
    // layout's look at every component of every object stays cheap.
    static UiElement* Of(Component* component);

private:
    void OnEnable() final {
        UiEpoch::Bump();
        OnUiEnable();
    }
    void OnDisable() final {
        UiEpoch::Bump();
        OnUiDisable();
    }
};

} // namespace brumbix::host
