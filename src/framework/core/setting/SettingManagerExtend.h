#pragma once

#include "framework/core/model/EModuleType.h"
#include "framework/core/setting/EGameConfig.h"
#include "framework/core/setting/SettingManager.h"
#include "framework/core/setting/StoredForm.h"
#include "framework/core/utility/TextFormat.h"

#include <concepts>
#include <string>
#include <string_view>

namespace brumbix {

// The keys of the saved game and the stored form of its records, as operations on the settings module:
// "Brumbix.Virure.<setting name>" for player settings, "Brumbix.Module.<n>" for a module's id list and
// "Brumbix.ModuleData.<n>.<id>" for one record (ids in plain decimal). Writes go to the store at once.
class SettingManagerExtend final {
public:
    static constexpr std::string_view PacketName = "Brumbix.Virure.{0}";
    static constexpr std::string_view ModuleName = "Brumbix.Module.{0}";
    static constexpr std::string_view ModuleDataName = "Brumbix.ModuleData.{0}.{1}";

    SettingManagerExtend() = delete;

    static bool GetBool(SettingManager& setting, EGameConfig config, bool defValue) {
        return setting.GetBool(GetPath(config), defValue);
    }
    static void SetBool(SettingManager& setting, EGameConfig config, bool value) {
        setting.SetBool(GetPath(config), value);
    }
    static int GetInt(SettingManager& setting, EGameConfig config, int defValue) {
        return setting.GetInt(GetPath(config), defValue);
    }
    static void SetInt(SettingManager& setting, EGameConfig config, int value) {
        setting.SetInt(GetPath(config), value);
    }
    static float GetFloat(SettingManager& setting, EGameConfig config, float defValue) {
        return setting.GetFloat(GetPath(config), defValue);
    }
    static void SetFloat(SettingManager& setting, EGameConfig config, float value) {
        setting.SetFloat(GetPath(config), value);
    }
    static std::string GetString(SettingManager& setting, EGameConfig config, std::string_view defValue) {
        return setting.GetString(GetPath(config), defValue);
    }
    static void SetString(SettingManager& setting, EGameConfig config, std::string_view value) {
        setting.SetString(GetPath(config), value);
    }

    static std::string GetPath(EGameConfig config) { return Format(PacketName, EGameConfigName(config)); }
    static std::string GetModulePath(EModuleType moduleType) {
        return Format(ModuleName, static_cast<int>(moduleType));
    }
    template <std::integral TId>
    static std::string GetModuleDataPath(EModuleType moduleType, TId id) {
        return Format(ModuleDataName, static_cast<int>(moduleType), id);
    }
    // The same keys written into a kept buffer (emptied first), for saves that allocate nothing.
    static void WriteModulePath(std::string& out, EModuleType moduleType) {
        out.clear();
        const FormatArg args[] = {FormatArg::Of(static_cast<int>(moduleType))};
        AppendFormat(out, ModuleName, args);
    }
    template <std::integral TId>
    static void WriteModuleDataPath(std::string& out, EModuleType moduleType, TId id) {
        out.clear();
        const FormatArg args[] = {FormatArg::Of(static_cast<int>(moduleType)), FormatArg::Of(id)};
        AppendFormat(out, ModuleDataName, args);
    }

    // The module's id list as JSON text, stored in the stored form.
    static void SetModule(SettingManager& setting, EModuleType moduleType, std::string_view data) {
        setting.SetString(GetModulePath(moduleType), StoredForm::Write(data));
    }
    // The id list's JSON text, or the empty text when nothing is stored; fails when the stored value is
    // not in the stored form.
    static std::string GetModule(SettingManager& setting, EModuleType moduleType) {
        return StoredForm::Read(setting.GetString(GetModulePath(moduleType)));
    }
    template <std::integral TId>
    static void SetModuleData(SettingManager& setting, EModuleType moduleType, TId id,
                              std::string_view data) {
        setting.SetString(GetModuleDataPath(moduleType, id), StoredForm::Write(data));
    }
    template <std::integral TId>
    static std::string GetModuleData(SettingManager& setting, EModuleType moduleType, TId id) {
        return StoredForm::Read(setting.GetString(GetModuleDataPath(moduleType, id)));
    }
    template <std::integral TId>
    static void RemoveModuleData(SettingManager& setting, EModuleType moduleType, TId id) {
        setting.RemoveSetting(GetModuleDataPath(moduleType, id));
    }
};

} // namespace brumbix
