/*
 * Carries one gift through its states and ties the saved record to its shop row. UpdateData
 * restores the saved part, then InitTableData uses the id to bind the row and work out the
 * trigger. Unlock opens the gift, after which Finish takes it or IsShow lets it run out, and Reset
 * makes it wait again. Each of these changes goes through Save to GiftModel, and the opening and
 * running out of a gift also queue events for the interface.
 */
#include "game/state/gift/GiftData.h"

#include "framework/core/event/EventManager.h"
#include "framework/core/item/ExtendsBasetype.h"
#include "framework/core/json/ExtendJsonData.h"
#include "framework/core/log/LoggerManager.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/table/TableManager.h"
#include "framework/core/utility/Common.h"
#include "framework/core/utility/Saturate.h"
#include "game/state/event/UIEvent.h"
#include "game/state/gift/GiftModel.h"
#include "game/state/table/CultureTable.h"
#include "game/state/table/LanguageTable.h"
#include "game/state/table/RoleTable.h"
#include "game/state/table/ShopTable.h"
#include "host/CivilTime.h"

#include <exception>
#include <limits>

namespace brumbix {

// EventType, RoleId and PartId are written by WriteData but not read back, because InitTableData
// derives them from the row's trigger.
void GiftData::UpdateData(const JsonData& jsonData) {
    SetId(ExtendJsonData::GetInt(jsonData, "Id"));
    m_GiftType = ExtendJsonData::GetEnum<EGiftType>(jsonData, "GiftType");
    m_GiftStatus = ExtendJsonData::GetEnum<EGiftStatus>(jsonData, "GiftStatus");
    m_OpenTime = ExtendJsonData::GetDateTime(jsonData, "OpenTime");
    m_GiftPartId = ExtendJsonData::GetInt(jsonData, "GiftPartId");
}

void GiftData::InitTableData() {
    TableManager& tables = GameEntry::Table();
    m_Table = tables.Shop().Item(Id());
    // Without a row the gift stays a plain record: IsShow is false and the row getters give 0, "0"
    // or null.
    if (m_Table == nullptr) {
        return;
    }
    try {
        const auto trigger = ExtendsBasetype::ToListInt(m_Table->Trigger(), '_');
        // All four numbers are needed; a shorter trigger leaves the three trigger fields as they
        // were. For "1_2_3_4" the event type is 1, the role is the one with sort 2, and the part
        // is looked up by that role, system 3 and part 4, so the role must be resolved first.
        if (trigger && trigger->size() > 3) {
            m_EventType = (*trigger)[0];
            m_RoleId = tables.Role().GetRoleId((*trigger)[1]);
            m_PartId = tables.Culture().GetPartIdByRSP(m_RoleId, (*trigger)[2], (*trigger)[3]);
        }
    } catch (const std::exception& e) {
        // A trigger that can not be read is logged and the gift stays usable, because one bad row
        // must not stop the loading of the others.
        GameEntry::Logger().Warning("Gift {0}: its trigger \"{1}\" can not be read: {2}", Id(),
                                    m_Table->Trigger(), e.what());
    }
}

void GiftData::ClearData() {
    SetId(0);
    m_GiftType = EGiftType::None;
    m_GiftStatus = EGiftStatus::None;
    m_OpenTime = DateTime();
    m_EventType = 0;
    m_RoleId = 0;
    m_PartId = 0;
    m_GiftPartId = 0;
    m_Table = nullptr;
}

void GiftData::WriteData(JsonData& jsonData) const {
    jsonData["GiftType"] = m_GiftType;
    jsonData["GiftStatus"] = m_GiftStatus;
    jsonData["OpenTime"] = m_OpenTime;
    jsonData["EventType"] = m_EventType;
    jsonData["RoleId"] = m_RoleId;
    jsonData["PartId"] = m_PartId;
    jsonData["GiftPartId"] = m_GiftPartId;
}

double GiftData::ElapsedSeconds() const {
    // Ticks are subtracted as whole numbers and only the difference is divided, which keeps the
    // fraction of a second. The result is negative when OpenTime lies ahead of the clock.
    return static_cast<double>(DateTime::Now().Ticks() - m_OpenTime.Ticks()) /
           static_cast<double>(host::kTicksPerSecond);
}

bool GiftData::IsShow() {
    if (m_Table == nullptr) {
        return false;
    }
    // This query changes state: the first call past the limit moves the gift to OutTime, saves it
    // and queues the refresh. Later calls find it no longer Open, so the event is not repeated. At
    // exactly the limit the gift still counts as open.
    if (ElapsedSeconds() > m_Table->TimeLimit() && m_GiftStatus == EGiftStatus::Open) {
        m_GiftStatus = EGiftStatus::OutTime;
        Save();
        GameEntry::Event().Fire(ObjectRef(this), UIEvent::RefreshLimitGift);
    }
    return m_GiftStatus == EGiftStatus::Open;
}

void GiftData::Unlock(std::int32_t partId) {
    // There is no check of the old status, so calling this on an open gift restarts its time;
    // GiftModel::UnlockNext skips gifts on offer for that reason.
    m_GiftStatus = EGiftStatus::Open;
    m_OpenTime = DateTime::Now();
    m_GiftPartId = partId;
    // Saved before the window is shown and the event queued, so the interface meets a gift that is
    // already stored as open.
    Save();
    if (m_GiftType == EGiftType::LimitTime) {
        if (GiftModel* model = GameEntry::Model().GetModel<GiftModel>()) {
            model->ShowProfitWindow();
        }
        GameEntry::Event().Fire(ObjectRef(this), UIEvent::RefreshLimitGift);
    }
}

void GiftData::Finish() {
    if (m_GiftStatus != EGiftStatus::Open) {
        return;
    }
    m_GiftStatus = EGiftStatus::Finish;
    // From here on OpenTime holds the moment the gift was taken, not the moment it was opened.
    m_OpenTime = DateTime::Now();
    Save();
}

void GiftData::Reset() {
    // The open time and gift part stay as they were until the next Unlock overwrites them; no
    // event is sent.
    m_GiftStatus = EGiftStatus::Close;
    Save();
}

std::string GiftData::GetTimeLimitStr() const {
    if (m_Table == nullptr) {
        return "0";
    }
    const double elapsed = ElapsedSeconds();
    if (!(elapsed < m_Table->TimeLimit())) {
        return "0";
    }
    // Elapsed time is cut to whole seconds, so the display rounds up: limit 3600 and elapsed 10.9
    // show 3590 seconds left.
    const auto left = static_cast<std::int64_t>(m_Table->TimeLimit()) - static_cast<std::int64_t>(elapsed);
    // Capped because an OpenTime ahead of the clock makes the time left longer than the limit, and
    // the formatter gets a 32-bit count.
    return Utility::Common::FormatTime(
        static_cast<std::int32_t>(std::min<std::int64_t>(left, std::numeric_limits<std::int32_t>::max())));
}

std::string GiftData::GetPartName() const {
    TableManager& tables = GameEntry::Table();
    if (!tables.Culture().Contains(m_GiftPartId)) {
        return {};
    }
    // The culture table gives the key of the name and the language table turns it into text.
    return tables.Language().GetString(tables.Culture().GetPartName(m_GiftPartId));
}

std::int32_t GiftData::GetMoneyType() const {
    return m_Table != nullptr ? m_Table->Currency() : 0;
}

float GiftData::GetMoneyCount() const {
    return m_Table != nullptr ? m_Table->Count() : 0.0f;
}

std::int32_t GiftData::GetSort() const {
    return m_Table != nullptr ? m_Table->Sort() : 0;
}

Pooled<ItemInfo> GiftData::GetRewards() const {
    if (m_Table == nullptr) {
        return nullptr;
    }
    try {
        return ExtendsBasetype::ToItemInfo(m_Table->Goods());
    } catch (const std::exception& e) {
        GameEntry::Logger().Warning("Gift {0}: its goods \"{1}\" can not be read: {2}", Id(),
                                    m_Table->Goods(), e.what());
        // Unreadable goods look the same to the caller as a missing row, so callers test for null
        // once.
        return nullptr;
    }
}

Pooled<ItemInfo> GiftData::GetRealRewards(std::int32_t rewardType) const {
    Pooled<ItemInfo> reward = GetRewards();
    if (reward && rewardType == 1) {
        const std::uint64_t count = reward->ItemCount();
        // The count is compared with half the maximum before doubling, since an unsigned product
        // would wrap. 50 becomes 100; a count above the half stays at the maximum.
        const std::uint64_t doubled = count > std::numeric_limits<std::uint64_t>::max() / 2
                                          ? std::numeric_limits<std::uint64_t>::max()
                                          : count * 2;
        reward->Init(reward->ItemId(), doubled);
    }
    return reward;
}

void GiftData::Save() {
    if (GiftModel* model = GameEntry::Model().GetModel<GiftModel>()) {
        model->SaveData(this);
    }
}

} // namespace brumbix
