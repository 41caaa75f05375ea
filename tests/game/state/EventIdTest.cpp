/*
 * Pins the numbers behind the event enumerations and the way event arguments are read back by
 * type. The ids matter beyond the enumerations because the error messages for bad arguments begin
 * with them. The second test sends events through the manager to a subscribed handler, which asks
 * for the shape it expects and gets null when the event carries another.
 */
#include "game/state/event/EventID.h"

#include "framework/core/event/EventManager.h"
#include "game/state/event/ApplicationEvent.h"
#include "game/state/event/BaseEvent.h"
#include "game/state/event/EventArgs.h"
#include "game/state/event/LogicError.h"
#include "game/state/event/NetEvent.h"
#include "game/state/event/UIEvent.h"
#include "support/FrameworkFixture.h"
#include "support/LogCapture.h"

#include <string>
#include <vector>

namespace brumbix {
namespace {

// Values counted from each enumeration's base by position: a name missing or out of order shifts the
// ones after it.
TEST(EventIdTest, ValuesAreBasePlusPosition) {
    // The entries are samples, so a shift shows from the next sampled name on: a name added
    // between HTTPRecvHeart (1004) and TCPRoomError (1010) leaves the first as it is and moves the
    // second to 1011. The LogicError codes at the end are cast plainly, not turned into event ids,
    // so their 3 may equal that of ModuleLoadFinish.
    const std::vector<std::pair<int, int>> cases = {
        {ToEventId(BaseEvent::ModuleLoadFinish), 3},
        {ToEventId(NetEvent::HTTPRecvHeart), 1004},
        {ToEventId(NetEvent::TCPRoomError), 1010},
        {ToEventId(ApplicationEvent::ApplicationPause), 13001},
        {ToEventId(ApplicationEvent::CameraBloom), 13004},
        {ToEventId(UIEvent::LogicError), 80002},
        {ToEventId(UIEvent::RefreshPartUnlock), 80021},
        {ToEventId(UIEvent::ClickBuyInShop), 80034},
        {ToEventId(UIEvent::ClickSettingChangeLanguage), 80048},
        {ToEventId(UIEvent::GuideStart), 80055},
        {ToEventId(UIEvent::GuideCloseUI), 80058},
        {ToEventId(UIEvent::ShowWelcome), 80061},
        {ToEventId(UIEvent::ClickGetDayTaskReward), 80066},
        {ToEventId(UIEvent::RefreshBuyLimitGiftTime), 80075},
        {ToEventId(UIEvent::GetProfit), 80080},
        {ToEventId(UIEvent::EventOfflineTest), 80088},
        {ToEventId(EventID::AddItem), 90007},
        {ToEventId(EventID::Recharge), 90017},
        {ToEventId(EventID::PlayAdvertStart), 90023},
        {ToEventId(EventID::PlayAdvertClose), 90025},
        {ToEventId(EventID::RefreshOnZero), 90032},
        {ToEventId(EventID::BuyRefitPart), 90035},
        {ToEventId(EventID::Task_UnLockCarNum), 90041},
        {ToEventId(EventID::CheckInsertAd), 90043},
        {static_cast<int>(LogicError::CoinNotEnough), 3},
        {static_cast<int>(LogicError::RoleNotFullLevel), 11},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(value, expected);
    }
}

using EventArgsTest = test::FrameworkFixture;

TEST_F(EventArgsTest, AHandlerGivenTheWrongShapeLogsAndGetsNothing) {
    test::LogCapture log;
    struct Handler {
        std::vector<int> parts;
        void On(ObjectRef, const GameEventArgs& e) {
            // The handler runs whatever the shape is, so it must test for null before it reads; -1
            // records a refused event.
            const auto* data = EventArgsAs<int, int>(EventID::UpdatePartLevel, e);
            parts.push_back(data != nullptr ? data->DataT : -1);
        }
    } handler;
    GameEntry::Event().Subscribe(EventID::UpdatePartLevel, EventHandler::Of<&Handler::On>(&handler));

    GameEntry::Event().FireNow(nullptr, EventID::UpdatePartLevel, 7, 10);
    EXPECT_TRUE(log.Errors().empty());
    // The types must match exactly: 10.0f makes the second value a float, and it is not converted
    // to the int asked for. The next event fails because it has one value instead of two.
    GameEntry::Event().FireNow(nullptr, EventID::UpdatePartLevel, 7, 10.0f);
    GameEntry::Event().FireNow(nullptr, EventID::UpdatePartLevel, 7);
    // Called directly with no arguments at all, which also gives null but logs a message of its
    // own, under id 80002.
    EXPECT_EQ(EventArgsAs<LogicError>(UIEvent::LogicError, nullptr), nullptr);
    EXPECT_EQ(handler.parts, (std::vector<int>{7, -1, -1}));
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"90002 事件参数类型错误", "90002 事件参数类型错误",
                                                      "80002 事件参数为空"}));
}

} // namespace
} // namespace brumbix
