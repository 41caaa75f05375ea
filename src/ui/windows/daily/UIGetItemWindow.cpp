/*
 * Announces one item and, if it is a coin or diamond item, starts its flight when the window
 * closes. Open fills a parameter and hands it to the UI manager; OnOpen takes the OK action and
 * the item from it and releases it. The copy in itemInfo is what OnClose later reads, after the
 * parameter is gone. OnClick runs the action, closes this instance and then tells listeners.
 */
#include "ui/windows/daily/UIGetItemWindow.h"

#include "framework/core/event/EventManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/table/TableManager.h"
#include "framework/core/utility/Common.h"
#include "framework/services/ui/UIManager.h"
#include "framework/services/ui/VexelBridge.h"
#include "framework/services/ui/shortcuts/VexelAPI.h"
#include "game/state/event/UIEvent.h"
#include "game/state/table/ItemTable.h"
#include "game/state/table/LanguageTable.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "ui/main/window/UIInfo.h"
#include "ui/windows/daily/ItemIcon.h"

#include <climits>

namespace brumbix {

BRUMBIX_REGISTER_UI(UIGetItemWindow);

const WidgetTable<UIGetItemWindow>& UIGetItemWindow::Widgets() {
    using W = WidgetTable<UIGetItemWindow>;
    static const W table{
        W::Bind<BridgeList::Texts, &UIGetItemWindow::m_CountText>(0),
        W::Bind<BridgeList::Texts, &UIGetItemWindow::m_DesText>(1),
        W::Bind<BridgeList::Texts, &UIGetItemWindow::m_OkText>(2),
        W::Bind<BridgeList::Images, &UIGetItemWindow::m_IconImage>(0),
        W::Bind<BridgeList::Buttons, &UIGetItemWindow::m_MaskBtn>(0),
        W::Bind<BridgeList::Buttons, &UIGetItemWindow::m_CloseBtn>(1),
        W::Bind<BridgeList::Buttons, &UIGetItemWindow::m_OkBtn>(2),
    };
    return table;
}

void UIGetItemWindow::Open(std::int32_t itemId, std::uint64_t count) {
    ShowParam* param = GetParam();
    param->info.Init(itemId, count);
    GameEntry::UI().OpenWindowOwning(UIInfo::UIGetItemWindow, param, nullptr);
}

void UIGetItemWindow::InitWidget() {
    Widgets().BindAll(*this, BaseBridge());
}

void UIGetItemWindow::DestroyWidget() {
    Widgets().ResetAll(*this);
}

void UIGetItemWindow::OnOpen(ObjectRef userData) {
    UIWindow::OnOpen(userData);
    ShowParam* param = userData.As<ShowParam>();
    if (param == nullptr) {
        // Drops an action left from an earlier opening, so that OK cannot run it a second time.
        onOk = nullptr;
        return;
    }
    onOk = std::move(param->Ok_action);
    const Item_TableLoader& items = GameEntry::Table().Item();
    if (items.Contains(param->info.ItemId())) {
        itemInfo = param->info;
        const std::string count = Utility::Common::FormatNumber(static_cast<double>(itemInfo.ItemCount()));
        const Language_TableLoader& language = GameEntry::Table().Language();
        // Each item has its own description at 406000 plus its id, so item 2 reads text 406002,
        // with the formatted count as argument.
        Utility::VexelAPI::SetText(m_DesText.Get(),
                                   language.GetString(kDescriptionText + itemInfo.ItemId(), count));
        // The native size is not applied here, so the icon keeps the size it already has.
        SetItemIcon(m_IconImage.Get(), items.Item(itemInfo.ItemId())->Icon(), false);
        Utility::VexelAPI::SetText(m_CountText.Get(), language.GetString(1, count));
    }
    ReferencePool::Release(param);
}

void UIGetItemWindow::OnClick(host::GameObject* clicked) {
    // The mask and close buttons are bound but end here, which leaves OK as the only button that
    // acts.
    if (!m_OkBtn || clicked != &m_OkBtn->GetGameObject()) {
        return;
    }
    if (onOk) {
        onOk();
    }
    GameEntry::UI().CloseWindowInstance(this);
    // Fired after the close request, so listeners are told once this window has been asked to go.
    GameEntry::Event().Fire(this, UIEvent::CloseUIGetItemWindow);
}

void UIGetItemWindow::OnClose() {
    UIWindow::OnClose();
    const std::int32_t id = itemInfo.ItemId();
    // Items 1 and 2 are the ones with an animation, coins and diamonds in that order; other ids
    // end here.
    if (id != 1 && id != 2) {
        return;
    }
    // The event carries an int, so a count above INT_MAX is held at INT_MAX rather than cast to a
    // wrong value.
    const int count = itemInfo.ItemCount() > static_cast<std::uint64_t>(INT_MAX)
                          ? INT_MAX
                          : static_cast<int>(itemInfo.ItemCount());
    // The flight starts at the icon, or at a default position when no icon is bound.
    const host::Vector3 from =
        m_IconImage ? m_IconImage->GetGameObject().GetTransform().Position() : host::Vector3{};
    GameEntry::Event().Fire(this, id == 1 ? UIEvent::FlyCoinAnimation : UIEvent::FlyDiamondAnimation, count,
                            from);
}

} // namespace brumbix
