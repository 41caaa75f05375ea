/*
 * Keeps two counters of seconds and a flag that together decide whether a check may ask for an
 * interstitial. The counters grow through UpdateOnlineTime, an earned video resets both, and a
 * granted request resets one. The check itself only fires an event; playing the advert is left to
 * its receiver.
 */
#include "game/flow/control/advert/IdleControl.h"

#include "framework/core/event/EventData.h"
#include "framework/core/event/EventManager.h"
#include "framework/core/log/LoggerManager.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/registry/GameEntry.h"
#include "game/state/event/EventID.h"
#include "game/state/guide/GuideModel.h"

#include <typeinfo>

namespace brumbix {

void IdleControl::OnInit() {
    isShowInspireAd = false;
    onlineTime = 0;
    // Starts at the interval itself, so the first advert waits on the online time and not on a
    // full interval as well.
    lastPlayAd = Ad_IntervalTime;
}

void IdleControl::OnEnter() {
    EventManager& events = GameEntry::Event();
    events.Subscribe(EventID::PlayAdvertStart, EventHandler::Of<&IdleControl::OnPlayAdStart>(this));
    events.Subscribe(EventID::PlayAdvertFinish, EventHandler::Of<&IdleControl::OnPlayAdFinish>(this));
    events.Subscribe(EventID::CheckInsertAd, EventHandler::Of<&IdleControl::PlayInsertScreenAd>(this));
}

void IdleControl::OnExit() {
    EventManager& events = GameEntry::Event();
    events.Unsubscribe(EventID::PlayAdvertStart, EventHandler::Of<&IdleControl::OnPlayAdStart>(this));
    events.Unsubscribe(EventID::PlayAdvertFinish, EventHandler::Of<&IdleControl::OnPlayAdFinish>(this));
    events.Unsubscribe(EventID::CheckInsertAd, EventHandler::Of<&IdleControl::PlayInsertScreenAd>(this));
}

void IdleControl::OnPlayAdStart(ObjectRef, const GameEventArgs&) {
    isShowInspireAd = true;
}

void IdleControl::OnPlayAdFinish(ObjectRef, const GameEventArgs& e) {
    // Reset ahead of the type check, so a finish with unexpected arguments still restarts the
    // online count but leaves lastPlayAd alone.
    onlineTime = 0;
    if (typeid(e) != typeid(EventData<ObjectRef, int>)) {
        GameEntry::Logger().Error("{0} 事件参数类型", ToEventId(EventID::PlayAdvertFinish));
        return;
    }
    lastPlayAd = 0;
}

void IdleControl::PlayInsertScreenAd(ObjectRef, const GameEventArgs&) {
    if (isShowInspireAd) {
        if (onlineTime < AD_Time) {
            return;
        }
        isShowInspireAd = false;
    }
    GuideModel* guide = GameEntry::Model().GetModel<GuideModel>();
    const bool forced = guide != nullptr && guide->IsHaveForceGuide();
    // Both limits are strict: at 140 seconds online the check still refuses, and at 141 it passes
    // if lastPlayAd is at least 71.
    if (onlineTime <= AD_Time || lastPlayAd <= Ad_IntervalTime || forced) {
        return;
    }
    lastPlayAd = 0;
    GameEntry::Event().Fire(this, EventID::PlayInterstitialAd);
}

void IdleControl::UpdateOnlineTime(std::int64_t seconds) {
    onlineTime += seconds;
    lastPlayAd += seconds;
}

} // namespace brumbix
