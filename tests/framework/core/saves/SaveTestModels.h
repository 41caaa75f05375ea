#pragma once

#include "framework/core/json/DateTime.h"
#include "framework/core/json/ExtendJsonData.h"
#include "framework/core/json/JsonUtils.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/model/RecordModel.h"

#include <cstdint>
#include <string>
#include <vector>

// Records and models made for the saved-game tests: an account-like record with a double, a text, a date
// and an enumeration; a keeper model that keeps all its records across a prestige (none across a reset);
// and a model of records with unsigned 64-bit ids.
namespace brumbix::test {

enum class TestGrade : int { None = 0, One = 1, Two = 2 };

class TestRecord final : public DataBase<std::int32_t> {
public:
    void UpdateData(const JsonData& json) override {
        SetId(ExtendJsonData::GetInt(json, "Id"));
        Coins = ExtendJsonData::GetDouble(json, "Coins");
        Diamonds = ExtendJsonData::GetULong(json, "Diamonds");
        Name = ExtendJsonData::GetString(json, "Name");
        When = ExtendJsonData::GetDateTime(json, "When");
        Grade = ExtendJsonData::GetEnum<TestGrade>(json, "Grade");
        Parts = ExtendJsonData::GetList<std::int32_t>(json, "Parts");
    }
    void WriteData(JsonData& json) const override {
        json["Coins"] = Coins;
        json["Diamonds"] = Diamonds;
        json["Name"] = Name;
        json["When"] = When;
        json["Grade"] = Grade;
        json["Parts"] = Parts;
    }
    void ClearData() override {
        SetId(0);
        Coins = 0.0;
        Diamonds = 0;
        Name.clear();
        When = DateTime();
        Grade = TestGrade::None;
        Parts.clear();
    }

    double Coins = 0.0;
    std::uint64_t Diamonds = 0;
    std::string Name;
    DateTime When;
    TestGrade Grade = TestGrade::None;
    std::vector<std::int32_t> Parts;
};

class TestItemRecord final : public DataBase<std::uint64_t> {
public:
    void UpdateData(const JsonData& json) override {
        SetId(ExtendJsonData::GetULong(json, "Id"));
        Count = ExtendJsonData::GetULong(json, "Count");
    }
    void WriteData(JsonData& json) const override { json["Count"] = Count; }
    void ClearData() override {
        SetId(0);
        Count = 0;
    }

    std::uint64_t Count = 0;
};

// Module Account: keeps the diamonds of its first record across a prestige or a reset.
class SaveTestAccountModel final : public ModelBaseInt<TestRecord> {
public:
    EModuleType ModuleType() const override { return EModuleType::Account; }
    std::string GetBackup(EBackupType) override {
        const std::vector<TestRecord*> all = GetAll();
        return all.empty() ? std::string() : std::to_string(all.front()->Diamonds);
    }
    void RestoreFromBackup(std::string_view jsonStr) override {
        const std::vector<TestRecord*> all = GetAll();
        if (!all.empty()) {
            all.front()->Diamonds = Utility::JsonUtils::ToObject<std::uint64_t>(jsonStr);
            SaveData(all.front());
        }
    }
};

// Module Prestige: keeps every record across a prestige, as a JSON array of record texts.
class SaveTestKeeperModel final : public ModelBaseInt<TestRecord> {
public:
    EModuleType ModuleType() const override { return EModuleType::Prestige; }
    std::string GetBackup(EBackupType eType) override {
        if (eType != EBackupType::Prestige) {
            return {};
        }
        JsonData texts = JsonData::array();
        for (const TestRecord* record : GetAll()) {
            texts.push_back(Utility::JsonUtils::ToJson(record->ToJsonData()));
        }
        return Utility::JsonUtils::ToJson(texts);
    }
    void RestoreFromBackup(std::string_view jsonStr) override {
        for (const std::string& text : Utility::JsonUtils::ToObject<std::vector<std::string>>(jsonStr)) {
            GameEntry::Model().UpdateModelData(ModuleType(), text);
        }
    }
};

// Module Item: unsigned 64-bit ids, no backup.
class SaveTestItemModel final : public ModelBaseULong<TestItemRecord> {
public:
    EModuleType ModuleType() const override { return EModuleType::Item; }
};

inline const std::vector<std::string>& SaveTestModelNames() {
    static const std::vector<std::string> names = {"SaveTestAccountModel", "SaveTestKeeperModel",
                                                   "SaveTestItemModel"};
    return names;
}

} // namespace brumbix::test
