/*
 * Decides which limited-time gift opens next and lets open gifts run out on a timer. The timer
 * calls UpdateTime, which leaves the actual time check to each gift's IsShow; a gift in turn calls
 * back into this model to save itself and to show the profit window. UnlockNext walks the gifts in
 * Sort order and starts a new round once all are taken.
 */
#include "game/state/gift/GiftModel.h"

#include "framework/core/event/EventManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/timer/TimerManager.h"
#include "framework/core/typelookup/TypeRegistry.h"
#include "game/state/event/UIEvent.h"

#include <algorithm>

namespace brumbix {

BRUMBIX_REGISTER_TYPE(ModelBase, GiftModel);

namespace {

constexpr std::uint32_t kClockMilliseconds = 1000;

} // namespace

void GiftModel::OnInit() {
    ModelBaseInt<GiftData>::OnInit();
    // The callback captures this, so the timer must not outlive the model; OnDeInit removes it by
    // owner before the base class shuts down.
    GameEntry::Timer().AddTimer(ObjectRef(this), kClockMilliseconds, 0, [this]() { UpdateTime(); });
}

void GiftModel::OnDeInit() {
    GameEntry::Timer().RemoveByOwner(ObjectRef(this));
    ModelBaseInt<GiftData>::OnDeInit();
}

void GiftModel::UpdateTime() {
    // Fire queues, so no gift is added or removed while they are walked.
    for (GiftData* gift : AllRecords()) {
        if (gift->GiftStatus() == EGiftStatus::Open) {
            gift->IsShow();
            // Also queued on the tick in which IsShow has just ended the gift, so the display gets
            // one last update.
            GameEntry::Event().Fire(ObjectRef(this), UIEvent::RefreshLimitGiftTime);
        }
    }
}

std::vector<GiftData*> GiftModel::GetLimitTimeGift() {
    std::vector<GiftData*> shown;
    for (GiftData* gift : GetAll()) {
        // IsShow may end a gift while the list is built, so asking for the list can save records
        // and queue events.
        if (gift->GiftType() == EGiftType::LimitTime && gift->IsShow()) {
            shown.push_back(gift);
        }
    }
    return shown;
}

std::vector<GiftData*> GiftModel::GetLimitGifts() const {
    std::vector<GiftData*> gifts;
    for (GiftData* gift : GetAll()) {
        if (gift->GiftType() == EGiftType::LimitTime) {
            gifts.push_back(gift);
        }
    }
    // Stable, so gifts with equal Sort keep the order of GetAll and the next gift to open is
    // predictable.
    std::stable_sort(gifts.begin(), gifts.end(),
                     [](const GiftData* a, const GiftData* b) { return a->GetSort() < b->GetSort(); });
    return gifts;
}

GiftData* GiftModel::UnlockNext(std::int32_t partId) {
    const std::vector<GiftData*> gifts = GetLimitGifts();
    for (GiftData* gift : gifts) {
        // A gift on offer keeps its time: a later trigger opens the next gift instead of restarting it.
        if (gift->GiftStatus() == EGiftStatus::Open && gift->IsShow()) {
            continue;
        }
        // Read again because IsShow above may have turned Open into OutTime; such a gift can be
        // opened anew right away. With gifts Open, Finish and Close in Sort order, the third is
        // opened.
        const EGiftStatus status = gift->GiftStatus();
        if (status == EGiftStatus::Close || status == EGiftStatus::OutTime) {
            gift->Unlock(partId);
            return gift;
        }
    }
    // A new round needs every gift at Finish. The empty test comes first because any_of is false
    // for an empty list, and front() below needs an element.
    if (gifts.empty() || std::any_of(gifts.begin(), gifts.end(), [](const GiftData* gift) {
            return gift->GiftStatus() != EGiftStatus::Finish;
        })) {
        return nullptr;
    }
    for (GiftData* gift : gifts) {
        gift->Reset();
    }
    gifts.front()->Unlock(partId);
    return gifts.front();
}

void GiftModel::ShowProfitWindow() const {
    // Calling an empty std::function throws, and the window may not have been set yet.
    if (m_ShowProfitWindow) {
        m_ShowProfitWindow();
    }
}

} // namespace brumbix
