/*
 * Turns a video request record into a fixed text label by testing which control class its sender
 * belongs to, and registers that lookup with the analytics manager. No state is kept, so the
 * answer depends on the record alone.
 */
#include "game/flow/control/advert/AdvertSourceLabel.h"

#include "game/flow/control/advert/AdvertParam.h"
#include "game/flow/control/click/MainUIClickControl.h"
#include "game/flow/control/doublespeed/DoubleSpeedControl.h"
#include "game/flow/control/energy/EnergyControl.h"
#include "game/flow/control/shop/ShopControl.h"
#include "game/flow/control/spin/SpinControl.h"
#include "game/flow/control/task/DayTaskControl.h"
#include "platform/analytics/UMengManager.h"

namespace brumbix {

std::optional<std::string> AdvertSourceLabel::Of(ObjectRef userData) {
    const AdvertParam* param = userData.As<AdvertParam>();
    // A null here covers user data of another type as well as none at all. Both give no label,
    // which differs from the "unknown" returned for a sender whose class matches none of the tests
    // below.
    if (param == nullptr || param->Sender.IsNull()) {
        return std::nullopt;
    }
    // The shop, spin, offline, box, day-task, gift and refit requesters add their labels as they come.
    const ObjectRef sender = param->Sender;
    if (sender.As<DoubleSpeedControl>() != nullptr) {
        return "2倍速";
    }
    if (sender.As<MainUIClickControl>() != nullptr) {
        return "升级页产生的激励视频";
    }
    if (sender.As<EnergyControl>() != nullptr) {
        return "能量宝箱或3倍速";
    }
    if (sender.As<ShopControl>() != nullptr) {
        return "商店";
    }
    if (sender.As<SpinControl>() != nullptr) {
        return "转盘";
    }
    if (sender.As<DayTaskControl>() != nullptr) {
        return "每日任务或成就双倍奖励";
    }
    return "unknown";
}

// Requests carry no label until this has run.
void AdvertSourceLabel::Install() {
    UMengManager::GetInstance().SetAdFromResolver(&AdvertSourceLabel::Of);
}

} // namespace brumbix
