/*
 * Runs one rewarded advert at a time, from the start event to the result. A request stores its
 * asker, pauses the music, opens the loading overlay and starts playback; results return through
 * OnAdvertCallback. A reward is announced at once but leaves the advert open until another result
 * arrives, and the other results go through End, which restores everything. Each playback has a
 * serial number, so a late result cannot act on a newer advert. Interstitial adverts share the
 * start checks but use none of this state.
 */
#include "game/flow/control/advert/AdvertControl.h"

#include "framework/core/event/EventData.h"
#include "framework/core/event/EventManager.h"
#include "framework/core/log/LoggerManager.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/table/TableManager.h"
#include "framework/services/sound/SoundManager.h"
#include "framework/services/ui/UIManager.h"
#include "game/flow/control/advert/AdvertSourceLabel.h"
#include "game/state/event/EventArgs.h"
#include "game/state/event/EventID.h"
#include "game/state/offline/OffLineModel.h"
#include "game/state/services/IStateServices.h"
#include "game/state/table/LanguageTable.h"
#include "platform/advert/AD.h"

#include <string>

namespace brumbix {

namespace {

void SetOffLineAdvert() {
    // The offline model may not exist, and then there is nothing to mark.
    if (OffLineModel* offline = GameEntry::Model().GetModel<OffLineModel>()) {
        offline->isAdvert = true;
    }
}

void Music(bool pause) {
    // The sound module may be absent, as at shutdown; an advert then runs without touching the
    // music.
    if (!GameEntry::HasSlot(ModuleSlot::Sound)) {
        return;
    }
    const std::string group(AdvertControl::kMusicGroup);
    pause ? GameEntry::Sound().PauseSound(group) : GameEntry::Sound().ResumeSound(group);
}

} // namespace

void AdvertControl::OnEnter() {
    EventManager& events = GameEntry::Event();
    events.Subscribe(EventID::PlayAdvertStart, EventHandler::Of<&AdvertControl::OnPlayAdvertStart>(this));
    events.Subscribe(EventID::PlayInterstitialAd,
                     EventHandler::Of<&AdvertControl::OnPlayInterstitialAdStart>(this));
    AdvertSourceLabel::Install();
}

void AdvertControl::OnExit() {
    EventManager& events = GameEntry::Event();
    events.Unsubscribe(EventID::PlayAdvertStart, EventHandler::Of<&AdvertControl::OnPlayAdvertStart>(this));
    events.Unsubscribe(EventID::PlayInterstitialAd,
                       EventHandler::Of<&AdvertControl::OnPlayInterstitialAdStart>(this));
    // A result that comes after this belongs to no one.
    if (m_Playing) {
        // A full End is needed here, since the music is still paused or the overlay may still be
        // open.
        End();
    }
}

void AdvertControl::OnPlayAdvertStart(ObjectRef sender, const GameEventArgs& e) {
    GameEntry::Logger().Debug("开始插播广告...");
    const auto* data = EventArgsAs<int, std::string>(EventID::PlayAdvertStart, e);
    if (data == nullptr) {
        return;
    }
    if (m_Playing) {
        // The refused request is only counted and logged. m_Param belongs to the advert that is
        // playing and must not be overwritten.
        ++m_Refused;
        GameEntry::Logger().Warning("广告正在播放, 请求 {0} 被拒绝: {1}", data->DataT,
                                    static_cast<int>(eADRewardResult::eADR_Cancle));
        return;
    }
    // Filled before playback starts, because PlayReward receives a reference to m_Param and the
    // callback reads it.
    m_Param.Init(sender, data->DataT);
    m_Playing = true;
    m_Given = false;
    // Starting and ending both advance the counter. From 4, this request gets 5, End moves it to 6
    // and the next request gets 7, so a late result carrying 5 is dropped.
    const std::uint64_t serial = ++m_Serial;
    if (GameEntry::HasSlot(ModuleSlot::UI)) {
        GameEntry::UI().OpenLoading();
        // Records that this advert opened the overlay, so that it is closed once and only by its
        // opener.
        m_LoadingOpen = true;
    }
    Music(true);
    SetOffLineAdvert();
    // The control may be gone by the time a result comes: the callback finds it by its token.
    if (!m_Self) {
        m_Self = std::make_shared<AdvertControl*>(this);
    }
    // Held weakly on purpose: a shared pointer in the callback would keep the token alive after
    // the control, with a pointer to a destroyed object inside.
    std::weak_ptr<AdvertControl*> self = m_Self;
    AD::PlayReward(
        ObjectRef(&m_Param),
        [self, serial](ObjectRef, eADRewardResult result) {
            if (const std::shared_ptr<AdvertControl*> control = self.lock()) {
                (*control)->OnAdvertCallback(serial, result);
            }
        },
        data->DataK);
}

void AdvertControl::OnPlayInterstitialAdStart(ObjectRef, const GameEventArgs&) {
    GameEntry::Logger().Debug("开始插播Interstitial广告...");
    // Dropped while a rewarded advert plays. An interstitial does not set m_Playing itself, so it
    // does not block a later request.
    if (m_Playing) {
        return;
    }
    SetOffLineAdvert();
    AD::PlayInterstitialAd(std::string(kInterstitialPlacement));
}

void AdvertControl::OnAdvertCallback(std::uint64_t serial, eADRewardResult result) {
    if (!m_Playing || serial != m_Serial) {
        return;
    }
    EventManager& events = GameEntry::Event();
    switch (result) {
    case eADRewardResult::eADR_Given:
        GameEntry::Logger().Debug("完成插播广告...");
        // A repeated reward result for the same advert is ignored, so the finish event goes out
        // once.
        if (m_Given) {
            return;
        }
        // Set before the event below, which runs its handlers at once; a reward result arriving
        // from inside one of them is then ignored.
        m_Given = true;
        GameEntry::Logger().Info("advertParam.DataId : {0}", m_Param.DataId);
        Music(false);
        // The asker grants and saves before the advert layer reports the reward.
        events.FireNow(this, EventID::PlayAdvertFinish, m_Param.Sender, static_cast<int>(m_Param.DataId));
        // The close follows; the loading indicator goes now so that the reward shows.
        if (m_LoadingOpen) {
            GameEntry::UI().CloseLoading();
            m_LoadingOpen = false;
        }
        return;
    case eADRewardResult::eADR_Close:
        GameEntry::Logger().Debug("点击广告关闭按钮...");
        GameEntry::Logger().Info("advertParam.DataId : {0}", m_Param.DataId);
        // The asker and the id must be read here, before End clears m_Param.
        events.Fire(this, EventID::PlayAdvertClose, m_Param.Sender, static_cast<int>(m_Param.DataId));
        break;
    case eADRewardResult::eADR_LoadFailure:
        GameEntry::Logger().Info("kkkk-----OnAdvertCallback------------eADR_LoadFailure");
        if (IStateServices* services = IStateServices::Current()) {
            services->ShowToast(GameEntry::Table().Language().GetString(kLoadFailureText));
        }
        break;
    default:
        // Other results, such as a cancel, send no event and simply end the advert.
        break;
    }
    End();
}

void AdvertControl::End() {
    // After a reward the music has already been resumed; this call covers the results that end
    // without one.
    Music(false);
    GameEntry::Logger().Info("advert ended, music resumed: {0}", m_Param.DataId);
    if (m_LoadingOpen) {
        // Lowered even when the window module has gone, so the flag does not carry over to the
        // next advert.
        m_LoadingOpen = false;
        if (GameEntry::HasSlot(ModuleSlot::UI)) {
            GameEntry::UI().CloseLoading();
        }
    }
    // Cleared after the log line above, which still needs the id.
    m_Param.Clear();
    m_Playing = false;
    m_Given = false;
    ++m_Serial;
}

} // namespace brumbix
