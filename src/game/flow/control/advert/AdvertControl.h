#pragma once

#include "framework/core/control/ControlBase.h"
#include "framework/core/event/ObjectRef.h"
#include "game/flow/control/advert/AdvertParam.h"
#include "platform/advert/eADRewardResult.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace brumbix {

class GameEventArgs;

// Plays rewarded videos and interstitials through the advert layer and answers with events: the asker
// of a video gets PlayAdvertFinish once when the reward is earned, then PlayAdvertClose. One advert at a
// time; while one runs the loading indicator shows and the music is paused, and every outcome ends both.
// The advert layer's results reach this control on the main thread.
class AdvertControl final : public ControlBase {
public:
    // The toast of a video that could not be loaded.
    static constexpr std::int32_t kLoadFailureText = 10;
    static constexpr std::string_view kMusicGroup = "Music";
    static constexpr std::string_view kInterstitialPlacement = "is";

    void OnPlayAdvertStart(ObjectRef sender, const GameEventArgs& e);
    void OnPlayInterstitialAdStart(ObjectRef sender, const GameEventArgs& e);
    // `serial` names the request the result belongs to; results of an ended request are dropped.
    void OnAdvertCallback(std::uint64_t serial, eADRewardResult result);

    bool IsPlaying() const { return m_Playing; }
    // The request being played (none while idle).
    const AdvertParam& Current() const { return m_Param; }
    // Requests refused because another advert was playing.
    int Refused() const { return m_Refused; }

protected:
    void OnEnter() override;
    void OnExit() override;

private:
    // Ends the running request: music back, loading indicator closed, the record cleared.
    void End();

    AdvertParam m_Param;
    std::uint64_t m_Serial = 0;
    bool m_Playing = false;
    bool m_Given = false;
    bool m_LoadingOpen = false;
    int m_Refused = 0;
    // What a result callback holds to find this control, or to see that it is gone.
    std::shared_ptr<AdvertControl*> m_Self;
};

} // namespace brumbix
