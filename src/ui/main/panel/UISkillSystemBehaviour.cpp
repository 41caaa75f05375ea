/*
 * Runs one selectable entry whose toggle announces the skill view through the ShowSkillSystem
 * event. That event leaves by two paths: SetToggle when code selects the entry, and OnSelect when
 * the toggle reports a change. InitWidget must have bound the widgets before the toggle can be
 * used; after DestroyWidget the methods that dereference it find it empty and do nothing.
 */
#include "ui/main/panel/UISkillSystemBehaviour.h"

#include "framework/core/event/EventManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/services/ui/VexelBehaviour.h"
#include "framework/services/ui/shortcuts/HostkitAPI.h"
#include "framework/services/ui/shortcuts/VexelAPI.h"
#include "game/state/event/UIEvent.h"
#include "host/scene/GameObject.h"
#include "host/ui/Toggle.h"
#include "ui/main/widget/ToggleExtend.h"

namespace brumbix {

BRUMBIX_REGISTER_UI(UISkillSystemBehaviour);

const WidgetTable<UISkillSystemBehaviour>& UISkillSystemBehaviour::Widgets() {
    using W = WidgetTable<UISkillSystemBehaviour>;
    static const W table{
        W::Bind<BridgeList::Texts, &UISkillSystemBehaviour::m_SystemText>(0),
        W::Bind<BridgeList::Images, &UISkillSystemBehaviour::m_SystemImage>(0),
        W::Bind<BridgeList::Toggles, &UISkillSystemBehaviour::m_SelectToggle>(0),
    };
    return table;
}

void UISkillSystemBehaviour::InitWidget() {
    Widgets().BindAll(*this, BaseBridge());
}

void UISkillSystemBehaviour::DestroyWidget() {
    Widgets().ResetAll(*this);
}

void UISkillSystemBehaviour::OnInit() {
    Utility::VexelAPI::SetToggle(m_SelectToggle, false);
}

void UISkillSystemBehaviour::ShowUI() {
    if (BaseWindow() != nullptr) {
        Utility::HostkitAPI::SetActive(&BaseWindow()->GetGameObject(), true);
    }
}

void UISkillSystemBehaviour::HideUI() {
    if (BaseWindow() != nullptr) {
        Utility::HostkitAPI::SetActive(&BaseWindow()->GetGameObject(), false);
    }
}

// Selects or clears the entry from code. The state changes without notification, so selection is
// announced by the explicit Fire alone and not a second time through OnSelect. Clearing announces
// nothing.
void UISkillSystemBehaviour::SetToggle(bool value) {
    if (m_SelectToggle == nullptr) {
        return;
    }
    if (!value) {
        m_SelectToggle->SetIsOnWithoutNotify(false);
        return;
    }
    if (!m_SelectToggle->IsOn()) {
        m_SelectToggle->SetIsOnWithoutNotify(true);
    }
    // Reached even when the toggle was already on, so a repeated SetToggle(true) asks for the
    // skill view again.
    GameEntry::Event().Fire(this, UIEvent::ShowSkillSystem);
}

void UISkillSystemBehaviour::SetToggleGroup(host::ToggleGroup* group) {
    Utility::VexelAPI::SetToggleGroup(m_SelectToggle, group);
}

// Acts only on this entry's own toggle turning on; switching off, or a report from another object,
// is ignored.
void UISkillSystemBehaviour::OnSelect(host::GameObject* toggled, bool value) {
    if (value && m_SelectToggle != nullptr && toggled == &m_SelectToggle->GetGameObject()) {
        GameEntry::Event().Fire(this, UIEvent::ShowSkillSystem);
    }
}

host::GameObject* UISkillSystemBehaviour::GetGuideButton() {
    return m_SelectToggle != nullptr ? &m_SelectToggle->GetGameObject() : nullptr;
}

// Hands the guide step to the ToggleExtend on the same object as the toggle; without that
// component nothing happens.
void UISkillSystemBehaviour::GuideCallback() {
    if (m_SelectToggle == nullptr) {
        return;
    }
    if (auto* extend = m_SelectToggle->GetGameObject().GetComponent<ToggleExtend>()) {
        extend->GuideCallback();
    }
}

} // namespace brumbix
