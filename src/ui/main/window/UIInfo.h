#pragma once

#include "framework/services/ui/UIPathData.h"

#include <span>
#include <string_view>

namespace brumbix {

// Every window of the game, described once. The descriptors are made in declaration order when the
// program starts, so their ids run from 2 on, and live as long as the program. A new window is declared
// here, defined in UIInfo.cpp and listed in All(), each at the end.
class UIInfo final {
public:
    UIInfo() = delete;

    static const UIPathData UIQualityTestWindow;
    static const UIPathData UIMainWindow;
    static const UIPathData UIDialogOkAndCancelWindow;
    static const UIPathData UIRoleUnlock2Window;
    static const UIPathData UIWelcomBackWindow;
    static const UIPathData UIRoleRewardWindow;
    static const UIPathData UIGiftShowWindow;
    static const UIPathData UITimeTravelWindow;
    static const UIPathData UIBoxFloatWindow;
    static const UIPathData UIDoubleWindow;
    static const UIPathData UIRoleUnlockWindow;
    static const UIPathData UISetWindow;
    static const UIPathData UIBGWindow;
    static const UIPathData UITimeTravelGetWindow;
    static const UIPathData UILoadingWindow;
    static const UIPathData UILaunchWindow;
    static const UIPathData UIBoxWindow;
    static const UIPathData UIPartUnlockTipWindow;
    static const UIPathData UIShopWindow;
    static const UIPathData UIClickSkillWindow;
    static const UIPathData UIToastWindow;
    static const UIPathData UIGetItemWindow;
    static const UIPathData UIPrestigeWindow;
    static const UIPathData UIMainSkillListWindow;
    static const UIPathData UISpinWindow;
    static const UIPathData UITextWindow;
    static const UIPathData UIDayTaskWindow;
    static const UIPathData UIGuideWindow;
    static const UIPathData UIRoleListWindow;
    static const UIPathData UIEveryDayWindow;
    static const UIPathData UILanguageWindow;
    static const UIPathData UIMainPartListWindow;
    static const UIPathData UIRewardWindow;
    static const UIPathData UIClickFXWindow;
    static const UIPathData UIZoomWindow;
    static const UIPathData UIProfitWindow;
    static const UIPathData UIEnergyWindow;

    // Every descriptor, in declaration order.
    static std::span<const UIPathData* const> All();
    // The descriptor whose window has this template name; null when there is none.
    static const UIPathData* Find(std::string_view name);
};

} // namespace brumbix
