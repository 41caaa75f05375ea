#pragma once

#include "framework/core/json/ExtendJsonData.h"
#include "framework/core/json/JsonUtils.h"
#include "framework/core/json/JsonValue.h"
#include "framework/core/json/RecordWriter.h"
#include "framework/core/log/LoggerManager.h"
#include "framework/core/model/DataBase.h"
#include "framework/core/model/ModelBase.h"
#include "framework/core/model/Pooled.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/setting/PendingSave.h"
#include "framework/core/setting/SaveQuarantine.h"
#include "framework/core/setting/SettingManagerExtend.h"
#include "framework/core/setting/StoredForm.h"

#include <algorithm>
#include <concepts>
#include <exception>
#include <fmt/format.h>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace brumbix {

// A record that can write its fields straight into a RecordWriter (the same fields, in the same order,
// as its WriteData) saves without building its JsonData.
template <class T>
concept WritesFields = requires(const T& record, RecordWriter& out) {
    record.WriteFields(out);
};

// A model that owns saved records of type T by id, in the order they were added. The records exist
// between OnInit and OnDeInit; they come from the reference pool and go back to it when removed. A
// record is saved under its own key when its owner calls SaveData: written once, with its state then,
// before the settings are next read or committed (the end of the frame at the latest), however often
// SaveData was called in between; the module's id list lists the records filled through Update.
template <class T, class TId>
requires std::derived_from<T, DataBase<TId>> && Poolable<T>
class RecordModel : public ModelBase, private PendingSave {
public:
    RecordModel() = default;
    ~RecordModel() override {
        if (!m_Pending.empty()) {
            WritePending();
            GameEntry::Setting().Withdraw(*this);
        }
    }

    void OnInit() override {
        ModelBase::OnInit();
        m_Data.emplace();
    }
    void OnDeInit() override {
        WriteHeldBack();
        ModelBase::OnDeInit();
        m_Data.reset();
    }
    // Loads the module's saved records; the text is not used. A value that cannot be read is set aside
    // (SaveQuarantine) and the other records still load.
    void OnInitData(std::string_view jsonStr) override {
        (void)jsonStr;
        LoadRecords();
    }
    // Creates or updates one record from a JSON object and saves it. Text that does not make a record is
    // logged at Error and changes nothing.
    void OnUpdateData(std::string_view jsonStr) override {
        if (jsonStr.empty()) {
            return;
        }
        try {
            ParseData(Utility::JsonUtils::ToJsonObject(jsonStr));
        } catch (const std::exception& e) {
            GameEntry::Logger().Error("{0} record cannot be made from its JSON: {1}",
                                      EModuleTypeName(ModuleType()), e.what());
        }
    }
    // Deletes every record and its key; the id list is rewritten once, as the empty list.
    void Clear() override {
        ModelBase::Clear();
        if (!m_Data || m_Data->ordered.empty()) {
            return;
        }
        WriteHeldBack();
        std::vector<TId> ids;
        ids.reserve(m_Data->ordered.size());
        for (const Pooled<T>& record : m_Data->ordered) {
            ids.push_back(record->Id());
        }
        m_Data->byId.clear();
        m_Data->ordered.clear();
        SettingManager& setting = GameEntry::Setting();
        for (TId id : ids) {
            SettingManagerExtend::RemoveModuleData(setting, ModuleType(), id);
        }
        UpdateModule();
    }

    // Writes the record under its key (see above); the id list is left alone.
    void SaveData(const T* record) {
        if (record == nullptr) {
            return;
        }
        if (std::find(m_Pending.begin(), m_Pending.end(), record) != m_Pending.end()) {
            return;
        }
        if (m_Pending.empty()) {
            if (m_Pending.capacity() == 0) {
                m_Pending.reserve(8);
            }
            GameEntry::Setting().Defer(*this);
            // Kept for the write: a model going away can no longer say its type.
            m_PendingType = ModuleType();
        }
        m_Pending.push_back(record);
    }
    // SaveData, then the id list.
    void ForeSaveData(const T* record) {
        SaveData(record);
        UpdateModule();
    }
    // Holds the record under its id, unless that id is held already: then the record goes back to the
    // pool and the answer is null. Nothing is written.
    T* Add(Pooled<T> record) {
        if (!record) {
            return nullptr;
        }
        if (!m_Data) {
            GameEntry::Logger().Error("{0} model is not initialised; a record is refused.",
                                      EModuleTypeName(ModuleType()));
            return nullptr;
        }
        T* raw = record.get();
        if (!m_Data->byId.emplace(raw->Id(), raw).second) {
            return nullptr;
        }
        m_Data->ordered.push_back(std::move(record));
        return raw;
    }
    T* Get(TId id) const {
        if (!m_Data) {
            return nullptr;
        }
        const auto it = m_Data->byId.find(id);
        return it != m_Data->byId.end() ? it->second : nullptr;
    }
    // The record goes back to the pool, the id list is rewritten and the record's key is deleted.
    void Remove(TId id) {
        if (!m_Data) {
            return;
        }
        const auto it = m_Data->byId.find(id);
        if (it == m_Data->byId.end()) {
            return;
        }
        const T* record = it->second;
        WriteHeldBack();
        m_Data->byId.erase(it);
        auto& ordered = m_Data->ordered;
        ordered.erase(std::find_if(ordered.begin(), ordered.end(),
                                   [record](const Pooled<T>& held) { return held.get() == record; }));
        UpdateModule();
        SettingManagerExtend::RemoveModuleData(GameEntry::Setting(), ModuleType(), id);
    }
    // The records in order, as T*, without a copy; records must not be added or removed while it is
    // walked.
    auto AllRecords() const {
        static const std::vector<Pooled<T>> none;
        return std::views::transform(m_Data ? m_Data->ordered : none,
                                     [](const Pooled<T>& record) { return record.get(); });
    }
    // A new list of all records, in order.
    std::vector<T*> GetAll() const {
        std::vector<T*> all;
        if (m_Data) {
            all.reserve(m_Data->ordered.size());
            for (const Pooled<T>& record : m_Data->ordered) {
                all.push_back(record.get());
            }
        }
        return all;
    }
    // Creates or updates the record of the object's "Id" and saves it with the id list. Fails (throws)
    // when the JSON does not make a record; a 32-bit model needs "Id", a 64-bit one reads a missing "Id"
    // as 0.
    T* ParseData(const JsonData& jsonData) {
        const TId id = ReadId(jsonData);
        T* record = Get(id);
        if (record != nullptr) {
            record->Update(&jsonData);
        } else {
            Pooled<T> fresh = AcquirePooled<T>();
            fresh->Update(&jsonData);
            record = Add(std::move(fresh));
            if (record == nullptr) {
                return nullptr;
            }
        }
        SaveData(record);
        UpdateModule();
        return record;
    }

private:
    struct Records {
        std::vector<Pooled<T>> ordered;
        std::unordered_map<TId, T*> byId;
    };

    static TId ReadId(const JsonData& jsonData) {
        if constexpr (std::is_same_v<TId, std::int32_t>) {
            const JsonData* member = ExtendJsonData::Find(jsonData, "Id");
            if (member == nullptr) {
                throw std::invalid_argument("The record has no \"Id\".");
            }
            return JsonValue::To<std::int32_t>(*member);
        } else {
            return ExtendJsonData::GetULong(jsonData, "Id");
        }
    }

    // The held-back records, each written once with its state now.
    void WritePending() override {
        SettingManager& setting = GameEntry::Setting();
        for (const T* record : m_Pending) {
            if constexpr (WritesFields<T>) {
                m_Writer.Begin(m_Text);
                m_Writer("Id", record->Id());
                record->WriteFields(m_Writer);
                m_Writer("IsUpdate", record->IsUpdate());
                if (!m_Writer.End()) {
                    m_Text = Utility::JsonUtils::ToJson(record->ToJsonData());
                }
            } else {
                m_Text = Utility::JsonUtils::ToJson(record->ToJsonData());
            }
            StoredForm::WriteTo(m_Text, m_Scratch, m_Stored);
            SettingManagerExtend::WriteModuleDataPath(m_Key, m_PendingType, record->Id());
            setting.SetString(m_Key, m_Stored);
        }
        m_Pending.clear();
    }

    // Before a record goes: what is held back is written in the order it would have been.
    void WriteHeldBack() {
        if (!m_Pending.empty()) {
            GameEntry::Setting().Withdraw(*this);
            WritePending();
        }
    }

    void UpdateModule() {
        m_Text.clear();
        m_Text.push_back('[');
        if (m_Data) {
            for (const Pooled<T>& record : m_Data->ordered) {
                if (record->IsUpdate()) {
                    if (m_Text.size() > 1) {
                        m_Text += ',';
                    }
                    fmt::format_to(std::back_inserter(m_Text), "{}", record->Id());
                }
            }
        }
        m_Text += ']';
        StoredForm::WriteTo(m_Text, m_Scratch, m_Stored);
        SettingManagerExtend::WriteModulePath(m_Key, ModuleType());
        GameEntry::Setting().SetString(m_Key, m_Stored);
    }

    void LoadRecords() {
        SettingManager& setting = GameEntry::Setting();
        const EModuleType type = ModuleType();
        std::vector<TId> ids;
        try {
            const std::string list = SettingManagerExtend::GetModule(setting, type);
            if (list.empty()) {
                return;
            }
            ids = Utility::JsonUtils::ToObject<std::vector<TId>>(list);
        } catch (const std::exception& e) {
            SaveQuarantine::SetAside(setting, SettingManagerExtend::GetModulePath(type), e.what());
            return;
        }
        for (TId id : ids) {
            try {
                const std::string text = SettingManagerExtend::GetModuleData(setting, type, id);
                if (text.empty()) {
                    continue;
                }
                const JsonData json = Utility::JsonUtils::ToJsonObject(text);
                if (T* held = Get(id)) {
                    held->Update(&json);
                } else {
                    Pooled<T> fresh = AcquirePooled<T>();
                    fresh->Update(&json);
                    Add(std::move(fresh));
                }
            } catch (const std::exception& e) {
                SaveQuarantine::SetAside(setting, SettingManagerExtend::GetModuleDataPath(type, id),
                                         e.what());
            }
        }
    }

    std::optional<Records> m_Data;
    std::vector<const T*> m_Pending; // saved since the last write, each once
    EModuleType m_PendingType{};
    // Kept between saves so that a save allocates nothing once they have grown.
    RecordWriter m_Writer;
    std::string m_Text;
    std::string m_Scratch;
    std::string m_Stored;
    std::string m_Key;
};

// A model of records with 32-bit signed ids.
template <class T>
using ModelBaseInt = RecordModel<T, std::int32_t>;

// A model of records with unsigned 64-bit ids.
template <class T>
using ModelBaseULong = RecordModel<T, std::uint64_t>;

} // namespace brumbix
