/*
 * Keeps an on/off state, shows it through a mark graphic and cooperates with a group that may veto
 * or cause changes. Clicks and setters all end in Set, which asks the joined group, stores the
 * state, updates the mark, lets the group turn the others off and then notifies. Membership
 * follows the enabled state: the toggle joins on enable and leaves on disable or destruction.
 * m_Joined and the group's list point at each other, and each side clears the other's pointer when
 * it goes away.
 */
#include "host/ui/Toggle.h"

#include "host/scene/ComponentRegistry.h"
#include "host/scene/GameObject.h"
#include "host/ui/Graphic.h"
#include "host/ui/ToggleGroup.h"
#include "host/ui/UiSettings.h"

namespace brumbix::host {

BRUMBIX_REGISTER_COMPONENT(Toggle);

// Leaves out m_Joined and the listeners. The copy is in no group's list yet, and a copied m_Joined
// would make JoinGroup return early, so it would never be added.
Toggle::Toggle(const Toggle& other)
    : CopyableComponent(other), m_IsOn(other.m_IsOn), m_Mark(other.m_Mark), m_GroupRef(other.m_GroupRef),
      m_Group(other.m_Group), m_GroupResolved(other.m_GroupResolved) {}

Toggle::~Toggle() {
    LeaveGroup();
}

void Toggle::ReadSettings(ComponentSettings& settings) {
    CheckKeys(settings,
              {"interactable", "transition", "colors", "targetGraphic", "isOn", "graphic", "group"});
    ReadSelectableSettings(settings);
    m_IsOn = settings.Bool("isOn", false);
    m_Mark.SetPath(settings.String("graphic"));
    m_GroupRef.SetPath(settings.String("group"));
}

void Toggle::OnCopied(const CopyMap& map) {
    Selectable::OnCopied(map);
    m_Mark.OnCopied(map);
    m_GroupRef.OnCopied(map);
    if (ToggleGroup* group = m_Group.Get()) {
        ToggleGroup* copy = map.Copied(group);
        // If the group was copied along with the toggle, the new toggle follows the new group;
        // otherwise it stays with the original one.
        m_Group = Handle<ToggleGroup>(copy != nullptr ? copy : group);
    }
}

ToggleGroup* Toggle::Group() const {
    if (ToggleGroup* group = m_Group.Get()) {
        return group;
    }
    // A group given through SetGroup wins over the template path. m_GroupResolved stops the path
    // from being consulted afterwards, so that setting null really means no group.
    return m_GroupResolved ? nullptr : m_GroupRef.GetComponent<ToggleGroup>(GetGameObject());
}

void Toggle::SetGroup(ToggleGroup* group) {
    LeaveGroup();
    m_Group = Handle<ToggleGroup>(group);
    m_GroupRef = ObjectRef();
    m_GroupResolved = true;
    // While inactive the toggle only remembers the group; OnUiEnable joins it later.
    if (IsActiveAndEnabled()) {
        JoinGroup();
        if (m_IsOn && group != nullptr) {
            group->TurnedOn(*this);
        }
    }
}

Graphic* Toggle::Mark() const {
    return m_Mark.GetComponent<Graphic>(GetGameObject());
}

void Toggle::SetMark(Graphic* graphic) {
    if (Graphic* old = Mark(); old != nullptr && old != graphic) {
        // The old mark may be hidden because the toggle is off; it gets its full alpha back, as
        // nothing here will control it any more.
        old->SetShowAlpha(1.0f);
    }
    m_Mark.Set(graphic != nullptr ? &graphic->GetGameObject() : nullptr);
    ShowMark();
}

void Toggle::JoinGroup() {
    if (m_Joined) {
        return;
    }
    if (ToggleGroup* group = Group()) {
        group->Join(*this);
        m_Joined = group;
    }
}

void Toggle::LeaveGroup() {
    if (m_Joined != nullptr) {
        m_Joined->Leave(*this);
        m_Joined = nullptr;
    }
}

void Toggle::OnUiEnable() {
    Selectable::OnUiEnable();
    JoinGroup();
    ShowMark();
}

void Toggle::OnUiDisable() {
    LeaveGroup();
    Selectable::OnUiDisable();
}

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    if (on == m_IsOn) {
        return;
    }
    // m_Joined rather than Group(), so the group's rule binds only while the toggle is a member.
    ToggleGroup* group = m_Joined;
    if (!on && group != nullptr && !group->AllowSwitchOff()) {
        // The group keeps one on: this one goes off only when another comes on.
        bool another = false;
        for (Toggle* member : group->Toggles()) {
            another = another || (member != this && member->IsOn());
        }
        if (!another) {
            return;
        }
    }
    // Must precede TurnedOn. When B comes on while A is on, the group calls Set(false) on A, and
    // A's search above has to find B already on, or A would refuse to go off.
    m_IsOn = on;
    ShowMark();
    if (on && group != nullptr) {
        group->TurnedOn(*this);
    }
    if (notify) {
        // Comes last, so the listeners of toggles the group switched off run before this one's.
        m_OnValueChanged.Invoke(m_IsOn);
    }
}

void Toggle::ShowMark() {
    if (Graphic* mark = Mark()) {
        mark->SetShowAlpha(m_IsOn ? 1.0f : 0.0f);
    }
}

std::uint16_t Toggle::PointerEvents() const {
    return Selectable::PointerEvents() | PointerBit(PointerEvent::Click);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsActiveAndEnabled() && IsInteractable()) {
        SetIsOn(!m_IsOn);
    }
}

} // namespace brumbix::host
