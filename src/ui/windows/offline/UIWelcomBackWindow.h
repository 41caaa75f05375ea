#pragma once

#include "framework/core/event/ObjectRef.h"
#include "framework/services/ui/IPointClick.h"
#include "framework/services/ui/UIWindow.h"
#include "framework/services/ui/WidgetTable.h"

#include <array>
#include <climits>
#include <cstdint>
#include <string>

namespace brumbix {

class GameEventArgs;

namespace host {
class Button;
class GameObject;
class Text;
} // namespace host

// Greets a returning player with the coins made while away and offers the three claims: plain, after a
// video, or for diamonds. It only asks: the offline control pays, and the window flies the coins and
// closes. The video button stays locked for up to 3 s while no video is ready, counting down.
//
// Bridge: Texts [max time, max rate, plain reward, video reward, diamond reward, diamond price, time
// away], Buttons [close, left (video), right (diamonds), mask, video, OK].
class UIWelcomBackWindow final : public UIWindow, public IPointClick {
public:
    static constexpr std::int32_t kTextTimeAway = 400002;
    static constexpr int kLockSeconds = 3;
    static constexpr int kNoTimer = INT_MIN;

    static const WidgetTable<UIWelcomBackWindow>& Widgets();
    static std::string GetFormatNum(std::uint64_t value);

    void InitWidget() override;
    void DestroyWidget() override;
    void OnOpen(ObjectRef userData) override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnClick(host::GameObject* clicked) override;

    void OnPlayAdFinish(ObjectRef sender, const GameEventArgs& e);
    // Whether the video button waits for a video now.
    bool VideoLocked() const { return m_Countdown > 0; }

private:
    void Claim(int type);
    // Flies the coins the claim of `type` pays, from the button that claimed them.
    void FlyFrom(const host::Button* button, int type);
    void LockVideo(bool locked);
    void Tick();
    void StopTimer();

    std::uint64_t cost_diamond = 0;
    // The amounts shown, by reward type: what each claim pays.
    std::array<std::uint64_t, 3> m_Rewards{};
    // The button whose video is playing.
    const host::Button* m_VideoFrom = nullptr;
    int m_Countdown = 0;
    int m_TimerId = kNoTimer;

    BoundWidget<host::Text> m_TimeMaxText;
    BoundWidget<host::Text> m_RateMaxText;
    BoundWidget<host::Text> m_ResultNumText;
    BoundWidget<host::Text> m_LeftText;
    BoundWidget<host::Text> m_RightText;
    BoundWidget<host::Text> m_CostText;
    BoundWidget<host::Text> m_LeftTimeText;
    BoundWidget<host::Button> m_CloseBtn;
    BoundWidget<host::Button> m_LeftBtn;
    BoundWidget<host::Button> m_RightBtn;
    BoundWidget<host::Button> m_MaskBtn;
    BoundWidget<host::Button> m_VideoBtn;
    BoundWidget<host::Button> m_OkBtn;
};

} // namespace brumbix
