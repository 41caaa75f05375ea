#pragma once

#include "framework/core/control/ControlBase.h"
#include "framework/core/event/ObjectRef.h"
#include "framework/core/item/ItemInfo.h"

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace brumbix {

class GameEventArgs;
class GiftData;

// Opens the limited-time gifts when their trigger parts are unlocked or finished, and pays a claimed gift
// plain or, after a rewarded video, doubled.
class LimitGiftOpenControl final : public ControlBase {
public:
    static constexpr std::int32_t kDefineTriggers = 34;
    static constexpr int kKindUnlock = 1;
    static constexpr int kKindFinish = 2;
    static constexpr int kRewardVideo = 1;

    // A trigger part: its role and part id, kept as a pair so that no two parts share a key.
    using TriggerKey = std::pair<std::int32_t, std::int32_t>;

    // Reads "kind_roleSort_system_part" entries joined by ';'; other kinds and short entries are skipped.
    void ParseString(std::string_view text);
    bool IsOpenTriggerPart(std::int32_t roleId, std::int32_t partId) const;
    bool IsCloseTriggerPart(std::int32_t roleId, std::int32_t partId) const;
    // The goods of the first gift, for the trigger parts' rows; null without a gift.
    Pooled<ItemInfo> GetShowProfitItem() const;
    // Opens the next gift for the part.
    void UnlockLimitGift(std::int32_t partId);
    // Today as yyyyMMdd, local time.
    static std::int32_t GetNowTime();
    // Pays the gift (doubled for a watched video) and finishes it.
    void AddItem(std::int32_t giftId, std::int32_t rewardType);

    void OnRefershPartUnlockEvent(ObjectRef sender, const GameEventArgs& e);
    void OnRefreshPartFinishEvent(ObjectRef sender, const GameEventArgs& e);
    void OnRefreshBuyLimitGiftTime(ObjectRef sender, const GameEventArgs& e);
    void OnPlayAdFinish(ObjectRef sender, const GameEventArgs& e);
    void OnReward(ObjectRef sender, const GameEventArgs& e);

    std::int32_t LastBuyTime() const { return m_LastBuyTime; }

protected:
    void OnEnter() override;
    void OnExit() override;

private:
    static GiftData* FindGift(std::int32_t giftId);

    std::vector<TriggerKey> m_PartUnlockList;
    std::vector<TriggerKey> m_PartFinishList;
    std::int32_t m_LastBuyTime = 0;
};

} // namespace brumbix
