#include "ui/main/dialog/UIManagerExtend.h"

#include "framework/core/event/EventManager.h"
#include "framework/core/log/LoggerManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/table/TableManager.h"
#include "framework/services/ui/UIManager.h"
#include "framework/services/ui/UIPathData.h"
#include "game/state/event/UIEvent.h"
#include "game/state/table/LanguageTable.h"
#include "host/scene/Transform.h"
#include "ui/main/dialog/ToastParamData.h"
#include "ui/main/mainwindow/ShopShowParam.h"
#include "ui/main/window/UIInfo.h"

namespace brumbix {

namespace {

constexpr std::int32_t kDiamondShortTitle = 403004;
constexpr std::int32_t kDiamondShortContent = 403005;

// Opens the window with the pooled parameter, which the window gives back when it closes (and the window
// manager when none opens).
template <class Param>
void OpenWith(UIManager& ui, const UIPathData& window, Param* param) {
    ui.OpenWindowOwning(window, param, nullptr);
}

} // namespace

std::string UIManagerExtend::Text(std::int32_t languageId) {
    return GameEntry::Table().Language().GetString(languageId);
}

void UIManagerExtend::Toast(std::int32_t languageId) {
    Toast(Text(languageId));
}

void UIManagerExtend::Toast(const std::string& text) {
    auto* param = ReferencePool::Acquire<ToastParamData>();
    param->Init(EToastType::Normal, text, 0);
    OpenWith(GameEntry::UI(), UIInfo::UIToastWindow, param);
}

void UIManagerExtend::Toast(const std::string& text, EMoneyType moneyType) {
    auto* param = ReferencePool::Acquire<ToastParamData>();
    param->Init(EToastType::Money, text, static_cast<std::int32_t>(moneyType));
    OpenWith(GameEntry::UI(), UIInfo::UIToastWindow, param);
}

void UIManagerExtend::FleetText(const host::Transform& source, const std::string& text) {
    FleetText(source, text, EMoneyType::None);
}

void UIManagerExtend::FleetText(const host::Transform& source, const std::string& text,
                                EMoneyType moneyType) {
    auto* param = ReferencePool::Acquire<TextParamData>();
    param->Init(source.Position(), text, moneyType);
    OpenWith(GameEntry::UI(), UIInfo::UITextWindow, param);
}

void UIManagerExtend::OpenDialog(UIManager& ui, DialogShowParam* param) {
    OpenWith(ui, UIInfo::UIDialogOkAndCancelWindow, param);
}

void UIManagerExtend::WarnWithOkAndCancel(UIManager& ui, const std::string& title, const std::string& content,
                                          DialogShowParam::Action ok) {
    DialogShowParam* param = DialogShowParam::GetParam();
    param->title = title;
    param->content = content;
    param->rightAction = std::move(ok);
    OpenDialog(ui, param);
}

void UIManagerExtend::WarnWithOkAndCancel(UIManager& ui, std::int32_t titleId, std::int32_t contentId,
                                          DialogShowParam::Action ok) {
    WarnWithOkAndCancel(ui, Text(titleId), Text(contentId), std::move(ok));
}

void UIManagerExtend::WarnWithOkOnly(UIManager& ui, const std::string& title, const std::string& content,
                                     DialogShowParam::Action ok) {
    DialogShowParam* param = DialogShowParam::GetParam();
    param->title = title;
    param->content = content;
    param->rightAction = std::move(ok);
    param->type = DialogShowParam::EType::OkOnly;
    OpenDialog(ui, param);
}

void UIManagerExtend::WarnWithOkOnly(UIManager& ui, std::int32_t titleId, std::int32_t contentId,
                                     DialogShowParam::Action ok) {
    WarnWithOkOnly(ui, Text(titleId), Text(contentId), std::move(ok));
}

void UIManagerExtend::WarnWithOkOnlyWithoutClose(UIManager& ui, const std::string& title,
                                                 const std::string& content, DialogShowParam::Action ok,
                                                 ItemList userData) {
    DialogShowParam* param = DialogShowParam::GetParam();
    param->title = title;
    param->content = content;
    param->rightAction = std::move(ok);
    param->type = DialogShowParam::EType::OkOnly;
    param->showCloseBtn = false;
    param->userData = std::move(userData);
    OpenDialog(ui, param);
}

void UIManagerExtend::WarnWithOkOnlyWithoutClose(UIManager& ui, std::int32_t titleId, std::int32_t contentId,
                                                 DialogShowParam::Action ok) {
    WarnWithOkOnlyWithoutClose(ui, titleId != 0 ? Text(titleId) : std::string(), Text(contentId),
                               std::move(ok), {});
}

void UIManagerExtend::WarnDiamondNotEnough(UIManager& ui) {
    UIManager* manager = &ui;
    WarnWithOkAndCancel(ui, kDiamondShortTitle, kDiamondShortContent, [manager] {
        if (!manager->IsUIShow(UIInfo::UIShopWindow)) {
            manager->OpenWindow(UIInfo::UIShopWindow);
            return;
        }
        // With the shop open, it scrolls to its section of diamonds for adverts.
        GameEntry::Event().Fire(ObjectRef(nullptr), UIEvent::ScrollShop,
                                ObjectRef(ShopShowParam::GetParam()));
    });
}

} // namespace brumbix
