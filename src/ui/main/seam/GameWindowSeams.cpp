/*
 * Turns the flow's requests, which name windows by string, into UIManager calls on window table
 * entries. Opening, closing and preloading resolve the name through a shared lookup that logs an
 * unknown name and yields null, so the manager is never called with a missing entry. Dialogs and
 * toasts go to UIManagerExtend instead, and reward flies leave as events. The guide flag alters
 * only the opening of the guide window.
 */
#include "ui/main/seam/GameWindowSeams.h"

#include "framework/core/event/EventManager.h"
#include "framework/core/log/LoggerManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/table/TableManager.h"
#include "framework/core/utility/Common.h"
#include "framework/services/resource/ResourceManager.h"
#include "framework/services/ui/UIManager.h"
#include "game/state/event/UIEvent.h"
#include "game/state/table/ItemTable.h"
#include "game/state/table/LanguageTable.h"
#include "ui/main/dialog/GetItemShowParam.h"
#include "ui/main/dialog/UIManagerExtend.h"
#include "ui/main/window/TimeTravelShowParam.h"
#include "ui/main/window/UIInfo.h"

#include <string>

namespace brumbix {

namespace {

// "You got {0} {1}": the count and the item's name, while the item window is not built.
constexpr std::int32_t kTextGotItem = 900301;

// Logs the miss here, so callers need only test for null.
const UIPathData* Window(std::string_view name) {
    const UIPathData* data = UIInfo::Find(name);
    if (data == nullptr) {
        GameEntry::Logger().Error("The window {0} is not in the window table", std::string(name));
    }
    return data;
}

} // namespace

void GameWindowSeams::OpenWindow(std::string_view name, std::function<void()> onShown) {
    // Tested before the lookup. The callback runs at once, so a flow that waits for the guide to
    // show still moves on.
    if (!m_GuideShown && name == UIInfo::UIGuideWindow.Name()) {
        if (onShown) {
            onShown();
        }
        return;
    }
    if (const UIPathData* data = Window(name)) {
        GameEntry::UI().OpenWindow(*data, nullptr, std::move(onShown));
    }
}

void GameWindowSeams::CloseWindow(std::string_view name) {
    if (const UIPathData* data = Window(name)) {
        GameEntry::UI().CloseWindow(*data);
    }
}

bool GameWindowSeams::IsUIShow(std::string_view name) const {
    // Uses Find rather than Window: asking about an unknown name is simply false and leaves no
    // error in the log.
    const UIPathData* data = UIInfo::Find(name);
    return data != nullptr && GameEntry::UI().IsUIShow(*data);
}

bool GameWindowSeams::IsShowPop() const {
    return GameEntry::UI().IsShowPop();
}

void GameWindowSeams::CloseLayer(int layerType) {
    // The number is cast unchecked, so callers must pass a value of LayerType.
    GameEntry::UI().HandleLayerFunction(static_cast<LayerType>(layerType), LayerFunctionType::CloseAllUI,
                                        nullptr);
}

void GameWindowSeams::PreloadWindow(std::string_view name, std::function<void()> done) {
    if (const UIPathData* data = Window(name)) {
        GameEntry::UI().PreloadWindow(*data, std::move(done));
    } else if (done) {
        // An unknown name still answers, so a caller that continues from done is not left waiting.
        done();
    }
}

void GameWindowSeams::WarnWithOkOnlyWithoutClose(int titleId, int contentId, std::function<void()> onOk) {
    UIManagerExtend::WarnWithOkOnlyWithoutClose(GameEntry::UI(), titleId, contentId, std::move(onOk));
}

void GameWindowSeams::ShowToast(std::string_view text) {
    UIManagerExtend::Toast(std::string(text));
}

void GameWindowSeams::ShowTimeTravelResult(std::uint64_t seconds, std::uint64_t coins) {
    TimeTravelShowParam* param = TimeTravelShowParam::GetParam();
    // Both fields are filled before the pointer is handed over; nothing here keeps or frees it
    // afterwards.
    param->time = seconds;
    param->add = coins;
    GameEntry::UI().OpenWindowOwning(UIInfo::UITimeTravelGetWindow, param, nullptr);
}

void GameWindowSeams::WarnWithOkAndCancel(const std::string& content, std::function<void()> onOk) {
    UIManagerExtend::WarnWithOkAndCancel(GameEntry::UI(), std::string(), content, std::move(onOk));
}

void GameWindowSeams::WarnWithOkOnly(const std::string& content, std::function<void()> onOk) {
    UIManagerExtend::WarnWithOkOnlyWithoutClose(GameEntry::UI(), std::string(), content, std::move(onOk), {});
}

void GameWindowSeams::WarnDiamondNotEnough() {
    UIManagerExtend::WarnDiamondNotEnough(GameEntry::UI());
}

void GameWindowSeams::ShowGetItem(std::int32_t itemId, std::uint64_t count, std::function<void()> onOk) {
    // Whether the window's template is packed decides the path: the window if it is, a toast if
    // not.
    if (GameEntry::Resource().InContent(UIInfo::UIGetItemWindow.Path())) {
        OpenGetItemWindow(itemId, count);
    } else {
        // An item id without a row gives an empty name, and the toast still shows the count.
        const Tab_Item* item = GameEntry::Table().Item().Item(itemId);
        const Language_TableLoader& language = GameEntry::Table().Language();
        UIManagerExtend::Toast(
            language.GetString(kTextGotItem, Utility::Common::FormatNumber(static_cast<double>(count)),
                               item != nullptr ? language.GetString(item->Name()) : std::string()));
    }
    // Runs on both paths before this method returns; it does not wait for the player to close the
    // window.
    if (onOk) {
        onOk();
    }
}

void GameWindowSeams::OpenGetItemWindow(std::int32_t itemId, std::uint64_t count) {
    GameEntry::UI().OpenWindowOwning(UIInfo::UIGetItemWindow, GetItemShowParam::GetParam(itemId, count),
                                     nullptr);
}

void GameWindowSeams::FlyReward(int itemId, int count, host::Vector3 from) {
    // Only item 1 (coins) and item 2 (diamonds) have a fly event. Another id is logged and fires
    // nothing, so a further item needs both this test and the choice of event below extended.
    if (itemId != 1 && itemId != 2) {
        GameEntry::Logger().Warning("No reward fly for item {0}", itemId);
        return;
    }
    // At once, so the balance is held back in the frame the reward was granted in.
    GameEntry::Event().FireNow(this, itemId == 1 ? UIEvent::FlyCoinAnimation : UIEvent::FlyDiamondAnimation,
                               count, from);
}

} // namespace brumbix
