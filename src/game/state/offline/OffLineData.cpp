/*
 * Holds when the offline period began and whether its reward is taken, and converts both to and
 * from JSON along with the limits. Restart and SetRewarded both move the start to now; they differ
 * in the flag and in that SetRewarded can also save.
 */
#include "game/state/offline/OffLineData.h"

#include "framework/core/json/ExtendJsonData.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/registry/GameEntry.h"
#include "game/state/offline/OffLineModel.h"

namespace brumbix {

void OffLineData::UpdateData(const JsonData& jsonData) {
    SetId(ExtendJsonData::GetInt(jsonData, "Id"));
    m_LastOffLineTime = ExtendJsonData::GetDateTime(jsonData, "LastOffLineTime");
    m_Max_OffLineTime = ExtendJsonData::GetUInt(jsonData, "Max_OffLineTime");
    m_Max_OffLineRate = ExtendJsonData::GetUInt(jsonData, "Max_OffLineRate");
    m_Rewarded = ExtendJsonData::GetBoolean(jsonData, "Rewarded");
}

void OffLineData::WriteData(JsonData& jsonData) const {
    jsonData["LastOffLineTime"] = m_LastOffLineTime;
    jsonData["Max_OffLineTime"] = m_Max_OffLineTime;
    jsonData["Max_OffLineRate"] = m_Max_OffLineRate;
    jsonData["Rewarded"] = m_Rewarded;
}

void OffLineData::ClearData() {
    SetId(0);
    // Now rather than an empty date, so a cleared record does not appear to have been offline
    // since the calendar began.
    m_LastOffLineTime = DateTime::Now();
    m_Max_OffLineTime = 0;
    m_Max_OffLineRate = 0;
    m_Rewarded = false;
}

void OffLineData::Restart() {
    m_LastOffLineTime = DateTime::Now();
    m_Rewarded = false;
}

void OffLineData::SetRewarded() {
    m_Rewarded = true;
    m_LastOffLineTime = DateTime::Now();
    OffLineModel* model = GameEntry::Model().GetModel<OffLineModel>();
    // Saves only when the model holds this very object. The temporary record that
    // RefreshOffLineData marks as rewarded is not the model's own, so it is not saved here.
    if (model != nullptr && model->Get(Id()) == this) {
        model->SaveData(this);
    }
}

} // namespace brumbix
