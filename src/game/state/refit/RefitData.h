#pragma once

#include "framework/core/model/DataBase.h"
#include "game/state/refit/ERefitStatus.h"

#include <cstdint>

namespace brumbix {

class Tab_Remould;

// One refit of a role (record id = its Remould row): how many times it has been bought and whether it is
// owned and fitted. Its changes are announced at once (FireNow) and saved at once.
class RefitData final : public DataBase<std::int32_t> {
public:
    void UpdateData(const JsonData& jsonData) override;
    void InitTableData() override;
    void ClearData() override;
    void WriteData(JsonData& jsonData) const override;

    ERefitStatus RefitStatus() const { return m_RefitStatus; }
    std::int32_t Current() const { return m_Current; }

    // The Remould row: price, model, icon and colour; null for an id the table does not hold.
    const Tab_Remould* GetTableData() const { return m_Table; }
    std::int32_t GetRoleId() const;
    // Row PartId; 0 (a colour) without a row.
    std::int32_t GetPartId() const;
    std::int32_t GetName() const;
    std::int32_t GetName2() const;
    // At least 1.
    std::int32_t GetNeedCount() const;
    float GetProgress() const;
    // Coins per second the owned refit adds.
    double GetProduce() const;

    // One purchase counted; reaching the need count makes the refit owned (Unload), every time.
    void AddBuyCount();
    void RefreshRefitStatus(ERefitStatus status);

private:
    void Save();

    ERefitStatus m_RefitStatus = ERefitStatus::Lock;
    std::int32_t m_Current = 0;
    const Tab_Remould* m_Table = nullptr;
};

} // namespace brumbix
