#pragma once

#include "host/ui/Listeners.h"
#include "host/ui/ObjectPath.h"
#include "host/ui/Selectable.h"

namespace brumbix::host {

class ToggleGroup;

// A selectable with an on state: a click flips it (in a group, a click on the toggle that is on does
// nothing unless the group allows switching off). Every change of state, from a click or from code,
// tells the listeners, except through SetIsOnWithoutNotify. Its mark graphic shows only while on.
//
// Template settings: those of Selectable, "isOn" (false), "graphic" (a path to the mark), "group" (a
// path to an object with a ToggleGroup).
class Toggle final : public CopyableComponent<Toggle, Selectable> {
public:
    Toggle() = default;
    Toggle(const Toggle& other);
    ~Toggle() override;

    void ReadSettings(ComponentSettings& settings) override;

    bool IsOn() const { return m_IsOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    Listeners<bool>& OnValueChanged() { return m_OnValueChanged; }

    ToggleGroup* Group() const;
    // Leaves the old group and joins this one (null: none). Joining while on turns the group's others off.
    void SetGroup(ToggleGroup* group);
    Graphic* Mark() const;
    void SetMark(Graphic* graphic);

    std::uint16_t PointerEvents() const override;
    void OnPointerClick(PointerEventData& data) override;
    void OnCopied(const CopyMap& map) override;

protected:
    void OnUiEnable() override;
    void OnUiDisable() override;

private:
    friend class ToggleGroup;

    void Set(bool on, bool notify);
    void ShowMark();
    void JoinGroup();
    void LeaveGroup();

    bool m_IsOn = false;
    ObjectRef m_Mark;
    ObjectRef m_GroupRef;
    Handle<ToggleGroup> m_Group;
    bool m_GroupResolved = false;
    ToggleGroup* m_Joined = nullptr; // the group this toggle is a member of, while live
    Listeners<bool> m_OnValueChanged;
};

} // namespace brumbix::host
