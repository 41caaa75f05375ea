/*
 * Shows one system record as a toggle with a name and an icon, and sends ShowSystemParts when it
 * is selected. ShowUI stores the record pointer that both SetToggle and OnSelect read for the
 * system id, and HideUI clears it. While no record is held, the toggle can still change state but
 * no event is sent. The icon is loaded by ShowUI and given back by HideUI or OnTeardown.
 */
#include "ui/main/panel/UISystemItemBehaviour.h"

#include "framework/core/event/EventManager.h"
#include "framework/core/log/LoggerManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/table/TableManager.h"
#include "framework/services/ui/VexelBehaviour.h"
#include "framework/services/ui/shortcuts/HostkitAPI.h"
#include "framework/services/ui/shortcuts/VexelAPI.h"
#include "game/state/event/UIEvent.h"
#include "game/state/parts/SystemData.h"
#include "game/state/table/RoleTable.h"
#include "host/scene/GameObject.h"
#include "host/ui/Toggle.h"
#include "ui/main/widget/TextExtend.h"

namespace brumbix {

BRUMBIX_REGISTER_UI(UISystemItemBehaviour);

const WidgetTable<UISystemItemBehaviour>& UISystemItemBehaviour::Widgets() {
    using W = WidgetTable<UISystemItemBehaviour>;
    static const W table{
        W::Bind<BridgeList::Texts, &UISystemItemBehaviour::m_SystemText>(0),
        W::Bind<BridgeList::Images, &UISystemItemBehaviour::m_SystemImage>(0),
        W::Bind<BridgeList::Toggles, &UISystemItemBehaviour::m_SelectToggle>(0),
    };
    return table;
}

void UISystemItemBehaviour::InitWidget() {
    Widgets().BindAll(*this, BaseBridge());
}

void UISystemItemBehaviour::DestroyWidget() {
    Widgets().ResetAll(*this);
}

void UISystemItemBehaviour::OnInit() {
    Utility::VexelAPI::SetToggle(m_SelectToggle, false);
}

void UISystemItemBehaviour::OnTeardown() {
    m_Icon.Release();
    m_SystemData = nullptr;
}

void UISystemItemBehaviour::ShowUI(SystemData* systemData) {
    m_SystemData = systemData;
    // The member is already overwritten here, so a null record leaves the entry unbound: the
    // window and icon stay as they were, and selecting it sends no event.
    if (m_SystemData == nullptr) {
        GameEntry::Logger().Error("系统数据为空");
        return;
    }
    if (BaseWindow() != nullptr) {
        Utility::HostkitAPI::SetActive(&BaseWindow()->GetGameObject(), true);
    }
    TextExtend::SetLanguage(m_SystemText, m_SystemData->GetSystemName());
    // The atlas path comes from the role's table row and the sprite name from the system record; a
    // role with no row still gets its icon request, without an atlas path.
    const Tab_Role* role = GameEntry::Table().Role().Item(m_SystemData->RoleId());
    m_Icon.Show(m_SystemImage, role != nullptr ? role->AtlasPath() : std::string(),
                m_SystemData->GetSystemIcon(), "{0} 精灵图片不存在 ");
}

void UISystemItemBehaviour::HideUI() {
    // Cleared before the window is deactivated, so a toggle change reported while hiding finds no
    // record and sends nothing.
    m_SystemData = nullptr;
    if (BaseWindow() != nullptr) {
        Utility::HostkitAPI::SetActive(&BaseWindow()->GetGameObject(), false);
    }
    m_Icon.Release();
}

void UISystemItemBehaviour::SetToggle(bool value) {
    SetToggle(value, 0);
}

void UISystemItemBehaviour::SetToggle(bool value, std::int32_t partIndex) {
    if (m_SelectToggle == nullptr) {
        return;
    }
    if (!value) {
        m_SelectToggle->SetIsOnWithoutNotify(false);
        m_SelectToggle->SetInteractable(true);
        return;
    }
    if (!m_SelectToggle->IsOn()) {
        m_SelectToggle->SetIsOnWithoutNotify(true);
    }
    // The shown system cannot be chosen again until another one is.
    m_SelectToggle->SetInteractable(false);
    // For a system with id 7, SetToggle(true, 2) sends (7, 2), while the overload without an index
    // sends (7, 0).
    if (m_SystemData != nullptr) {
        GameEntry::Event().Fire(this, UIEvent::ShowSystemParts, m_SystemData->Id(),
                                static_cast<int>(partIndex));
    }
}

void UISystemItemBehaviour::SetToggleGroup(host::ToggleGroup* group) {
    Utility::VexelAPI::SetToggleGroup(m_SelectToggle, group);
}

void UISystemItemBehaviour::OnSelect(host::GameObject* toggled, bool value) {
    if (m_SelectToggle == nullptr || toggled != &m_SelectToggle->GetGameObject()) {
        return;
    }
    if (!value) {
        // Losing the selection makes the toggle clickable again, undoing the lock that
        // SetToggle(true) puts on it.
        m_SelectToggle->SetInteractable(true);
        return;
    }
    if (m_SystemData != nullptr) {
        GameEntry::Event().Fire(this, UIEvent::ShowSystemParts, m_SystemData->Id(), 0);
    }
}

} // namespace brumbix
