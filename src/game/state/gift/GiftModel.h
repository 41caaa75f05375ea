#pragma once

#include "framework/core/model/RecordModel.h"
#include "game/state/gift/GiftData.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace brumbix {

// The limited-time gifts (module Gift): one record per gift, open gifts run out on the model's own
// one-second clock, which ends with the model.
class GiftModel final : public ModelBaseInt<GiftData> {
public:
    EModuleType ModuleType() const override { return EModuleType::Gift; }

    // Starts the one-second clock.
    void OnInit() override;
    // Stops it.
    void OnDeInit() override;

    // Runs every open gift's time check, announcing each with RefreshLimitGiftTime.
    void UpdateTime();
    // The LimitTime gifts on offer now.
    std::vector<GiftData*> GetLimitTimeGift();
    bool IsShowLimitGift() { return !GetLimitTimeGift().empty(); }
    // Every LimitTime gift by its row's Sort.
    std::vector<GiftData*> GetLimitGifts() const;
    // A trigger part was reached: opens the first gift (by Sort) that is waiting or run out; a gift on offer
    // is passed over, never restarted. When every gift was taken they all start over and the first opens.
    // Returns the gift opened, or null when there is none.
    GiftData* UnlockNext(std::int32_t partId);

    // How the interface opens the profit window (unless it is showing) when a gift opens.
    void SetProfitWindow(std::function<void()> showProfitWindow) {
        m_ShowProfitWindow = std::move(showProfitWindow);
    }
    void ShowProfitWindow() const;

private:
    std::function<void()> m_ShowProfitWindow;
};

} // namespace brumbix
