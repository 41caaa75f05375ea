#pragma once

#include "framework/core/model/DataBase.h"

namespace brumbix {

// The value one prestige earned; record ids count the prestiges from 0.
class PrestigeData final : public DataBase<std::int32_t> {
public:
    void UpdateData(const JsonData& jsonData) override;
    void WriteData(JsonData& jsonData) const override;
    void ClearData() override;

    double Value() const { return m_Value; }
    void SetValue(double value) { m_Value = value; }

private:
    double m_Value = 1.0;
};

} // namespace brumbix
