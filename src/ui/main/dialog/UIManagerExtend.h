#pragma once

#include "ui/main/dialog/DialogShowParam.h"
#include "ui/main/dialog/EMoneyType.h"

#include <cstdint>
#include <string>

namespace brumbix {

namespace host {
class Transform;
}

class UIManager;
class UIPathData;

// How any part of the game shows a toast, a floating text at a widget or a confirm dialog without
// knowing those windows: each helper fills a pooled open argument and opens the window with it. Toasts
// and floating texts open through the registry's window manager, dialogs through the one given.
class UIManagerExtend final {
public:
    UIManagerExtend() = delete;

    static void Toast(std::int32_t languageId);
    static void Toast(const std::string& text);
    static void Toast(const std::string& text, EMoneyType moneyType);

    static void FleetText(const host::Transform& source, const std::string& text);
    static void FleetText(const host::Transform& source, const std::string& text, EMoneyType moneyType);

    static void WarnWithOkAndCancel(UIManager& ui, const std::string& title, const std::string& content,
                                    DialogShowParam::Action ok);
    static void WarnWithOkAndCancel(UIManager& ui, std::int32_t titleId, std::int32_t contentId,
                                    DialogShowParam::Action ok);
    static void WarnWithOkOnly(UIManager& ui, const std::string& title, const std::string& content,
                               DialogShowParam::Action ok);
    static void WarnWithOkOnly(UIManager& ui, std::int32_t titleId, std::int32_t contentId,
                               DialogShowParam::Action ok);
    static void WarnWithOkOnlyWithoutClose(UIManager& ui, const std::string& title,
                                           const std::string& content, DialogShowParam::Action ok,
                                           ItemList userData);
    // A title id of 0 leaves the title empty.
    static void WarnWithOkOnlyWithoutClose(UIManager& ui, std::int32_t titleId, std::int32_t contentId,
                                           DialogShowParam::Action ok);
    static void WarnDiamondNotEnough(UIManager& ui);

    // Opens the dialog with a filled parameter; exposed for windows that build their own.
    static void OpenDialog(UIManager& ui, DialogShowParam* param);

private:
    static std::string Text(std::int32_t languageId);
};

} // namespace brumbix
