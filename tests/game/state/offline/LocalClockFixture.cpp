/*
 * Turns each dispatched event into a plain entry of integers, so that tests can compare payloads
 * of different types with one equality check.
 */
#include "game/state/offline/LocalClockFixture.h"

#include "framework/core/event/EventData.h"
#include "framework/core/item/ItemInfo.h"
#include "game/state/item/EItemSource.h"

#include <typeinfo>

namespace brumbix::test {

void RecordedEvents::On(ObjectRef sender, const GameEventArgs& e) {
    Entry entry{e.Id(), sender, {}};
    // The payload's dynamic type picks the values; an event of another shape is still recorded,
    // with empty values, so Count() includes it.
    if (const auto* one = dynamic_cast<const EventData<int>*>(&e)) {
        entry.values = {one->Data};
    } else if (const auto* two = dynamic_cast<const EventData<int, int>*>(&e)) {
        entry.values = {two->DataT, two->DataK};
    } else if (const auto* grant = dynamic_cast<const EventData<ItemInfo, EItemSource, bool>*>(&e)) {
        entry.values = {grant->DataT.ItemId(), static_cast<std::int64_t>(grant->DataT.ItemCount()),
                        static_cast<std::int64_t>(grant->DataK), grant->DataM ? 1 : 0};
    }
    m_Entries.push_back(std::move(entry));
}

} // namespace brumbix::test
