/*
 * Builds the game's fixed table of window descriptors and looks them up by name. Each definition
 * pairs a prefab path with the layer the window belongs to, and some add a group name or an
 * instance type. All() lists the addresses of these same objects, and Find() walks that list, so a
 * descriptor that is defined but not listed can be used directly yet is not found by name. The
 * definitions and the list keep the same order and must be extended together.
 */
#include "ui/main/window/UIInfo.h"

#include <array>

namespace brumbix {

// Defined in one file, in table order: the order of definition is the order of the ids.
const UIPathData UIInfo::UIQualityTestWindow =
    UIPathData::Init("Test/UIQualityTestWindow.prefab", LayerType::NETLayer);
// The middle argument is a group name. The skill list and part list windows below pass the same
// string, which is what ties them to the main window, so the three strings have to change
// together.
const UIPathData UIInfo::UIMainWindow =
    UIPathData::Init("Main/UIMainWindow.prefab", "UIMainWindow", LayerType::VIEWLayer);
// The three TIPLayer windows are all marked Multiply, while no POPLayer window is; entries without
// an instance type take the default of Init.
const UIPathData UIInfo::UIDialogOkAndCancelWindow =
    UIPathData::Init("Common/UIDialogOkAndCancelWindow.prefab", LayerType::TIPLayer, InstanceType::Multiply);
const UIPathData UIInfo::UIRoleUnlock2Window =
    UIPathData::Init("Main/UIRoleUnlock2Window.prefab", LayerType::POPLayer);
// The path is plain text that the compiler does not check. It repeats the member's spelling, so
// renaming the member leaves the string as it was.
const UIPathData UIInfo::UIWelcomBackWindow =
    UIPathData::Init("Main/UIWelcomBackWindow.prefab", LayerType::POPLayer);
const UIPathData UIInfo::UIRoleRewardWindow =
    UIPathData::Init("Modules/UIRoleRewardWindow.prefab", LayerType::VIEWLayer);
const UIPathData UIInfo::UIGiftShowWindow =
    UIPathData::Init("Modules/UIGiftShowWindow.prefab", LayerType::POPLayer);
const UIPathData UIInfo::UITimeTravelWindow =
    UIPathData::Init("Modules/UITimeTravelWindow.prefab", LayerType::POPLayer);
// The only window on AnimationLayer. Like the pop-ups, it is on a layer for which
// UIComponent::OpenWindow closes the unlock tip and fires GuideCloseUI.
const UIPathData UIInfo::UIBoxFloatWindow =
    UIPathData::Init("Main/UIBoxFloatWindow.prefab", LayerType::AnimationLayer);
const UIPathData UIInfo::UIDoubleWindow =
    UIPathData::Init("Modules/UIDoubleWindow.prefab", LayerType::POPLayer);
const UIPathData UIInfo::UIRoleUnlockWindow =
    UIPathData::Init("Main/UIRoleUnlockWindow.prefab", LayerType::POPLayer);
const UIPathData UIInfo::UISetWindow = UIPathData::Init("Main/UISetWindow.prefab", LayerType::POPLayer);
const UIPathData UIInfo::UIBGWindow = UIPathData::Init("Common/UIBGWindow.prefab", LayerType::BASELayer);
const UIPathData UIInfo::UITimeTravelGetWindow =
    UIPathData::Init("Modules/UITimeTravelGetWindow.prefab", LayerType::TIPLayer, InstanceType::Multiply);
// Being on NETLayer, the busy indicator can open without UIComponent::OpenWindow firing
// GuideCloseUI or closing the unlock tip.
const UIPathData UIInfo::UILoadingWindow =
    UIPathData::Init("Common/UILoadingWindow.prefab", LayerType::NETLayer);
const UIPathData UIInfo::UILaunchWindow =
    UIPathData::Init("Login/UILaunchWindow.prefab", LayerType::VIEWLayer);
const UIPathData UIInfo::UIBoxWindow = UIPathData::Init("Main/UIBoxWindow.prefab", LayerType::POPLayer);
// Moving this to another layer, VIEWGroupLayer aside, would make UIComponent::OpenWindow treat it
// as an ordinary window and close the tip when it opens.
const UIPathData UIInfo::UIPartUnlockTipWindow =
    UIPathData::Init("FX/UIPartUnlockTipWindow.prefab", LayerType::NETLayer, InstanceType::Multiply);
const UIPathData UIInfo::UIShopWindow = UIPathData::Init("Main/UIShopWindow.prefab", LayerType::POPLayer);
const UIPathData UIInfo::UIClickSkillWindow =
    UIPathData::Init("FX/UIClickSkillWindow.prefab", LayerType::NETLayer, InstanceType::Multiply);
const UIPathData UIInfo::UIToastWindow =
    UIPathData::Init("Common/UIToastWindow.prefab", LayerType::NETLayer, InstanceType::Multiply);
const UIPathData UIInfo::UIGetItemWindow =
    UIPathData::Init("Common/UIGetItemWindow.prefab", LayerType::TIPLayer, InstanceType::Multiply);
const UIPathData UIInfo::UIPrestigeWindow =
    UIPathData::Init("Main/UIPrestigeWindow.prefab", LayerType::POPLayer);
// A group window: it names UIMainWindow as its group and uses VIEWGroupLayer, which
// UIComponent::OpenWindow ignores, so showing it does not count as opening a window over the main
// one.
const UIPathData UIInfo::UIMainSkillListWindow =
    UIPathData::Init("Main/UIMainSkillListWindow.prefab", "UIMainWindow", LayerType::VIEWGroupLayer);
const UIPathData UIInfo::UISpinWindow = UIPathData::Init("Main/UISpinWindow.prefab", LayerType::POPLayer);
const UIPathData UIInfo::UITextWindow =
    UIPathData::Init("Common/UITextWindow.prefab", LayerType::NETLayer, InstanceType::Multiply);
const UIPathData UIInfo::UIDayTaskWindow =
    UIPathData::Init("Modules/UIDayTaskWindow.prefab", LayerType::POPLayer);
const UIPathData UIInfo::UIGuideWindow =
    UIPathData::Init("Guide/UIGuideWindow.prefab", LayerType::GUIDELayer);
const UIPathData UIInfo::UIRoleListWindow =
    UIPathData::Init("Main/UIRoleListWindow.prefab", LayerType::POPLayer);
const UIPathData UIInfo::UIEveryDayWindow =
    UIPathData::Init("Main/UIEveryDayWindow.prefab", LayerType::POPLayer);
const UIPathData UIInfo::UILanguageWindow =
    UIPathData::Init("Main/UILanguageWindow.prefab", LayerType::POPLayer);
const UIPathData UIInfo::UIMainPartListWindow =
    UIPathData::Init("Main/UIMainPartListWindow.prefab", "UIMainWindow", LayerType::VIEWGroupLayer);
const UIPathData UIInfo::UIRewardWindow =
    UIPathData::Init("Common/UIRewardWindow.prefab", LayerType::NETLayer, InstanceType::Multiply);
const UIPathData UIInfo::UIClickFXWindow =
    UIPathData::Init("FX/UIClickFXWindow.prefab", LayerType::NETLayer, InstanceType::Multiply);
const UIPathData UIInfo::UIZoomWindow = UIPathData::Init("Main/UIZoomWindow.prefab", LayerType::VIEWLayer);
const UIPathData UIInfo::UIProfitWindow =
    UIPathData::Init("Modules/UIProfitWindow.prefab", LayerType::POPLayer);
const UIPathData UIInfo::UIEnergyWindow =
    UIPathData::Init("Modules/UIEnergyWindow.prefab", LayerType::POPLayer);

// The span views a function-local static array, so it stays valid after the call and callers may
// keep it.
std::span<const UIPathData* const> UIInfo::All() {
    // The array size follows from the list, so adding an entry needs no count to be updated. Only
    // addresses are stored, so building the list reads nothing from the descriptors, even if that
    // happens while they are still being initialised.
    static const auto all = std::to_array<const UIPathData*>({
        &UIQualityTestWindow, &UIMainWindow,          &UIDialogOkAndCancelWindow,
        &UIRoleUnlock2Window, &UIWelcomBackWindow,    &UIRoleRewardWindow,
        &UIGiftShowWindow,    &UITimeTravelWindow,    &UIBoxFloatWindow,
        &UIDoubleWindow,      &UIRoleUnlockWindow,    &UISetWindow,
        &UIBGWindow,          &UITimeTravelGetWindow, &UILoadingWindow,
        &UILaunchWindow,      &UIBoxWindow,           &UIPartUnlockTipWindow,
        &UIShopWindow,        &UIClickSkillWindow,    &UIToastWindow,
        &UIGetItemWindow,     &UIPrestigeWindow,      &UIMainSkillListWindow,
        &UISpinWindow,        &UITextWindow,          &UIDayTaskWindow,
        &UIGuideWindow,       &UIRoleListWindow,      &UIEveryDayWindow,
        &UILanguageWindow,    &UIMainPartListWindow,  &UIRewardWindow,
        &UIClickFXWindow,     &UIZoomWindow,          &UIProfitWindow,
        &UIEnergyWindow,
    });
    return all;
}

// A linear search over a few dozen entries. The whole name has to match, and if two descriptors
// shared a name the one defined first would win.
const UIPathData* UIInfo::Find(std::string_view name) {
    for (const UIPathData* data : All()) {
        if (data->Name() == name) {
            return data;
        }
    }
    // An unknown name is an ordinary result here, so callers have to test for null before using
    // the descriptor.
    return nullptr;
}

} // namespace brumbix
