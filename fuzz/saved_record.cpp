// Reads arbitrary bytes as a saved record the way a model loads one: the stored form (a JSON string of
// Base64 of the enciphered text), then the JSON object, then the record's typed members; and as the
// module's id list. The first byte says whether the rest is the stored form or the plain text to store.
#include "FuzzQuiet.h"
#include "framework/core/json/DateTime.h"
#include "framework/core/json/ExtendJsonData.h"
#include "framework/core/json/JsonUtils.h"
#include "framework/core/model/DataBase.h"
#include "framework/core/setting/StoredForm.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace brumbix;

enum class Grade : int { None = 0, One = 1 };

// Every kind of member the game's records read.
class FuzzRecord final : public DataBase<std::int32_t> {
public:
    void UpdateData(const JsonData& json) override {
        SetId(ExtendJsonData::GetInt(json, "Id"));
        Coins = ExtendJsonData::GetDouble(json, "Coins");
        Diamonds = ExtendJsonData::GetULong(json, "Diamonds");
        Level = ExtendJsonData::GetUInt(json, "Level");
        Speed = ExtendJsonData::GetFloat(json, "Speed");
        Kind = ExtendJsonData::GetByte(json, "Kind");
        Open = ExtendJsonData::GetBoolean(json, "Open");
        Name = ExtendJsonData::GetString(json, "Name");
        When = ExtendJsonData::GetDateTime(json, "When");
        Rank = ExtendJsonData::GetEnum<Grade>(json, "Rank");
        Parts = ExtendJsonData::GetList<std::int32_t>(json, "Parts");
        Items = ExtendJsonData::GetList<std::uint64_t>(json, "Items");
    }
    void WriteData(JsonData& json) const override {
        json["Coins"] = Coins;
        json["Diamonds"] = Diamonds;
        json["Level"] = Level;
        json["Speed"] = Speed;
        json["Kind"] = Kind;
        json["Open"] = Open;
        json["Name"] = Name;
        json["When"] = When;
        json["Rank"] = Rank;
        json["Parts"] = Parts;
        json["Items"] = Items;
    }

    double Coins = 0.0;
    std::uint64_t Diamonds = 0;
    std::uint32_t Level = 0;
    float Speed = 0.0f;
    std::uint8_t Kind = 0;
    bool Open = false;
    std::string Name;
    DateTime When;
    Grade Rank = Grade::None;
    std::vector<std::int32_t> Parts;
    std::vector<std::uint64_t> Items;
};

template <class T>
void ReadIdList(std::string_view text) {
    try {
        (void)Utility::JsonUtils::ToObject<std::vector<T>>(text);
    } catch (const std::exception&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    brumbix::fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) {
        return 0;
    }
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    std::string text;
    if (data[0] & 1) {
        const std::string stored = StoredForm::Write(rest);
        if (StoredForm::Read(stored) != rest) {
            std::abort(); // the stored form does not give its text back
        }
        text = rest;
    } else {
        try {
            text = StoredForm::Read(rest);
        } catch (const std::exception&) {
            return 0;
        }
    }
    ReadIdList<std::int32_t>(text);
    ReadIdList<std::uint64_t>(text);
    FuzzRecord record;
    try {
        const JsonData json = Utility::JsonUtils::ToJsonObject(text);
        record.Update(&json);
    } catch (const std::exception&) {
        return 0;
    }
    // What was read is written so that it reads back the same.
    const JsonData written = record.ToJsonData();
    FuzzRecord again;
    try {
        const JsonData json = Utility::JsonUtils::ToJsonObject(Utility::JsonUtils::ToJson(written));
        again.Update(&json);
    } catch (const std::exception&) {
        std::abort(); // a record that was read cannot be read once saved
    }
    if (again.ToJsonData() != written) {
        std::abort();
    }
    return 0;
}
