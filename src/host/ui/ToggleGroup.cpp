/*
 * Holds the list of currently joined toggles and enforces that one coming on switches the others
 * off. Toggles add and remove themselves through Join and Leave and report through TurnedOn; the
 * group answers by calling back into their Set. The list holds plain pointers, so it relies on
 * each toggle leaving before it is destroyed.
 */
#include "host/ui/ToggleGroup.h"

#include "host/scene/ComponentRegistry.h"
#include "host/ui/Toggle.h"
#include "host/ui/UiSettings.h"

#include <algorithm>

namespace brumbix::host {

BRUMBIX_REGISTER_COMPONENT(ToggleGroup);

ToggleGroup::~ToggleGroup() {
    for (Toggle* toggle : m_Toggles) {
        // Toggles that outlive the group would otherwise call Leave on a destroyed object.
        toggle->m_Joined = nullptr;
    }
}

void ToggleGroup::ReadSettings(ComponentSettings& settings) {
    CheckKeys(settings, {"allowSwitchOff"});
    m_AllowSwitchOff = settings.Bool("allowSwitchOff", false);
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(m_Toggles.begin(), m_Toggles.end(), [](const Toggle* t) { return t->IsOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* toggle : m_Toggles) {
        if (toggle->IsOn()) {
            on.push_back(toggle);
        }
    }
    return on;
}

void ToggleGroup::SetAllTogglesOff() {
    const bool allowed = m_AllowSwitchOff;
    // Without this, Toggle::Set would refuse to turn off the last toggle still on.
    m_AllowSwitchOff = true;
    for (Toggle* toggle : std::vector<Toggle*>(m_Toggles)) {
        toggle->SetIsOn(false);
    }
    m_AllowSwitchOff = allowed;
}

void ToggleGroup::Join(Toggle& toggle) {
    if (std::find(m_Toggles.begin(), m_Toggles.end(), &toggle) == m_Toggles.end()) {
        m_Toggles.push_back(&toggle);
    }
}

void ToggleGroup::Leave(Toggle& toggle) {
    std::erase(m_Toggles, &toggle);
}

void ToggleGroup::TurnedOn(Toggle& toggle) {
    // A copy: listeners may change the membership.
    for (Toggle* other : std::vector<Toggle*>(m_Toggles)) {
        if (other != &toggle && other->IsOn() &&
            std::find(m_Toggles.begin(), m_Toggles.end(), other) != m_Toggles.end()) {
            // Notifies even when the toggle that came on was set silently.
            other->Set(false, true);
        }
    }
}

} // namespace brumbix::host
