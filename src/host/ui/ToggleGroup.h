#pragma once

#include "host/ui/UiElement.h"

#include <vector>

namespace brumbix::host {

class Toggle;

// Keeps at most one of its toggles on: turning one on turns the others off. Unless switching off is
// allowed, the toggle that is on cannot be turned off by a click.
//
// Template settings: "allowSwitchOff" (false).
class ToggleGroup final : public CopyableComponent<ToggleGroup, UiElement> {
public:
    ToggleGroup() = default;
    ToggleGroup(const ToggleGroup& other)
        : CopyableComponent(other), m_AllowSwitchOff(other.m_AllowSwitchOff) {}
    ~ToggleGroup() override;

    void ReadSettings(ComponentSettings& settings) override;

    bool AllowSwitchOff() const { return m_AllowSwitchOff; }
    void SetAllowSwitchOff(bool value) { m_AllowSwitchOff = value; }
    bool AnyTogglesOn() const;
    // The toggles of the group that are on, in the order they joined.
    std::vector<Toggle*> ActiveToggles() const;
    // Every member off, each telling its listeners.
    void SetAllTogglesOff();
    const std::vector<Toggle*>& Toggles() const { return m_Toggles; }

private:
    friend class Toggle;

    void Join(Toggle& toggle);
    void Leave(Toggle& toggle);
    // A member turned on: every other member goes off.
    void TurnedOn(Toggle& toggle);

    bool m_AllowSwitchOff = false;
    std::vector<Toggle*> m_Toggles;
};

} // namespace brumbix::host
