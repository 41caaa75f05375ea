#pragma once

#include "framework/core/json/JsonData.h"
#include "framework/core/pool/IReference.h"

#include <cstdint>
#include <type_traits>

namespace brumbix {

// Base of every saved record: an id (32-bit signed or unsigned 64-bit) and whether the record has been
// filled through Update. Records are pooled; the pool's Clear empties them. A record's UpdateData must
// set its id from the member "Id", since its model keys it by Id right after the call.
template <class TId>
class DataBase : public IReference {
    static_assert(std::is_same_v<TId, std::int32_t> || std::is_same_v<TId, std::uint64_t>,
                  "record ids are 32-bit signed or unsigned 64-bit");

public:
    using IdType = TId;

    TId Id() const { return m_Id; }
    bool IsUpdate() const { return m_IsUpdate; }
    void SetId(TId id) { m_Id = id; }

    void Clear() override {
        m_IsUpdate = false;
        ClearData();
    }
    // Reads the record's members from a JSON object.
    virtual void UpdateData(const JsonData& jsonData) { (void)jsonData; }
    // Binds the record to its table rows.
    virtual void InitTableData() {}
    // Resets the record's members.
    virtual void ClearData() {}
    // Writes the record's members (besides "Id" and "IsUpdate") into its JSON object.
    virtual void WriteData(JsonData& jsonData) const { (void)jsonData; }

    // With JSON: UpdateData, then InitTableData. Either way the record counts as filled afterwards.
    void Update(const JsonData* jsonData) {
        if (jsonData != nullptr) {
            UpdateData(*jsonData);
            InitTableData();
        }
        m_IsUpdate = true;
    }

    // The JSON object of the record: "Id", its members, "IsUpdate".
    JsonData ToJsonData() const {
        JsonData json = JsonData::object();
        json["Id"] = m_Id;
        WriteData(json);
        json["IsUpdate"] = m_IsUpdate;
        return json;
    }

private:
    TId m_Id{};
    bool m_IsUpdate = false;
};

} // namespace brumbix
