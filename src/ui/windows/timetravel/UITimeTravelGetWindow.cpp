/*
 * Shows what a time travel paid and starts the coin flight when the window closes. OnOpen reads
 * the parameter object once, writes the texts and the icon from it, and keeps the amount and the
 * callback, because the object is given back before OnOpen ends. OnClick runs that callback and
 * closes the window; OnClose then uses the kept amount and the position of the icon, so the flight
 * starts at the icon only while the widgets are still bound.
 */
#include "ui/windows/timetravel/UITimeTravelGetWindow.h"

#include "framework/core/event/EventManager.h"
#include "framework/core/pool/ReferencePool.h"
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

#include <climits>
#include <string>

namespace brumbix {

BRUMBIX_REGISTER_UI(UITimeTravelGetWindow);

namespace {

template <class T>
bool Is(const BoundWidget<T>& widget, const host::GameObject* object) {
    // The binding is tested first because the widget is dereferenced next. An unbound widget
    // matches no object, not even a null one.
    return widget && &widget->GetGameObject() == object;
}

} // namespace

const WidgetTable<UITimeTravelGetWindow>& UITimeTravelGetWindow::Widgets() {
    using W = WidgetTable<UITimeTravelGetWindow>;
    static const W table{
        W::Bind<BridgeList::Texts, &UITimeTravelGetWindow::m_CountText>(0),
        W::Bind<BridgeList::Texts, &UITimeTravelGetWindow::m_DesText>(1),
        W::Bind<BridgeList::Texts, &UITimeTravelGetWindow::m_OkText>(2),
        W::Bind<BridgeList::Images, &UITimeTravelGetWindow::m_IconImage>(0),
        W::Bind<BridgeList::Buttons, &UITimeTravelGetWindow::m_MaskBtn>(0),
        W::Bind<BridgeList::Buttons, &UITimeTravelGetWindow::m_CloseBtn>(1),
        W::Bind<BridgeList::Buttons, &UITimeTravelGetWindow::m_OkBtn>(2),
    };
    return table;
}

void UITimeTravelGetWindow::InitWidget() {
    Widgets().BindAll(*this, BaseBridge());
}

void UITimeTravelGetWindow::DestroyWidget() {
    Widgets().ResetAll(*this);
}

void UITimeTravelGetWindow::OnOpen(ObjectRef userData) {
    UIWindow::OnOpen(userData);
    ShowParam* param = userData.As<ShowParam>();
    if (param == nullptr) {
        return;
    }
    // OnClose needs the amount after the parameter object is gone, so it is copied here.
    itemCount = param->add;
    const Language_TableLoader& language = GameEntry::Table().Language();
    Utility::VexelAPI::SetText(
        m_CountText.Get(),
        language.GetString(kCountText, Utility::Common::FormatNumber(static_cast<double>(param->add))));
    Utility::VexelAPI::SetText(m_DesText.Get(), language.GetString(kDesText, std::to_string(param->time)));
    // Without a table row for the coin item, no picture is loaded and the rest of the window is
    // still filled.
    if (const Tab_Item* coin = GameEntry::Table().Item().Item(kCoinItem)) {
        Utility::VexelAPI::LoadImageInAtlas(m_IconImage.Get(), coin->Icon(), false);
    }
    // The callback is moved out before the release; param must not be touched after the next line.
    onOk = std::move(param->Ok_action);
    ReferencePool::Release(param);
}

void UITimeTravelGetWindow::OnClose() {
    // The event carries an int, so the amount is capped first: 3000000000 is sent as 2147483647.
    // The comparison is done in 64 bits, before anything is narrowed.
    const int coins = itemCount > static_cast<std::uint64_t>(INT_MAX) ? INT_MAX : static_cast<int>(itemCount);
    const host::Vector3 at =
        m_IconImage ? m_IconImage->GetGameObject().GetTransform().Position() : host::Vector3{};
    GameEntry::Event().Fire(this, UIEvent::FlyCoinAnimation, coins, at);
}

void UITimeTravelGetWindow::OnClick(host::GameObject* clicked) {
    if (!Is(m_OkBtn, clicked)) {
        return;
    }
    // Calling an empty std::function throws, so an opening without a callback skips this step.
    if (onOk) {
        onOk();
    }
    GameEntry::Event().Fire(this, UIEvent::TaskGuideCheck);
    GameEntry::UI().CloseWindowInstance(this);
}

} // namespace brumbix
