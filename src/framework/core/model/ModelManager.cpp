/*
 * Holds the model objects and routes calls to them by module number; a lookup initialises the
 * model it returns. Across a prestige or a reset the order is Backup, Clear, loading the data
 * again, then Restore: Backup reads what Clear deletes, and Restore hands text only to loaded
 * models. In between, the texts live in the settings store, not in memory. Shutdown lets the
 * models go but keeps what they saved.
 */
#include "framework/core/model/ModelManager.h"

#include "framework/core/item/ExtendsBasetype.h"
#include "framework/core/json/JsonData.h"
#include "framework/core/json/JsonUtils.h"
#include "framework/core/json/JsonValue.h"
#include "framework/core/log/LoggerManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/setting/SaveQuarantine.h"
#include "framework/core/setting/SettingManager.h"
#include "framework/core/setting/StoredForm.h"
#include "framework/core/typelookup/TypeRegistry.h"

#include <exception>
#include <typeindex>

namespace brumbix {

ModelManager& GameEntry::Model() {
    return static_cast<ModelManager&>(Slot(ModuleSlot::Model));
}

ModelManager::ModelManager() = default;
ModelManager::~ModelManager() = default;

void ModelManager::Initialize(std::span<const std::string> modelNames) {
    for (const std::string& name : modelNames) {
        std::unique_ptr<ModelBase> model = TypeRegistry<ModelBase>::Create(name);
        if (!model) {
            GameEntry::Logger().Error("Model type '{0}' is not registered.", name);
            continue;
        }
        // The object's dynamic type decides, not its name or module number: of two names that
        // create the same class the first is kept, while two classes sharing a module number are
        // both held and FindModel returns the earlier one.
        const std::type_index type(typeid(*model));
        bool known = false;
        for (const std::unique_ptr<ModelBase>& held : m_ModelMap) {
            known = known || std::type_index(typeid(*held)) == type;
        }
        if (known) {
            GameEntry::Logger().Error("Model type '{0}' is already exist.", name);
            continue;
        }
        m_ModelMap.push_back(std::move(model));
    }
}

ModelBase* ModelManager::FindModel(EModuleType moduleType) {
    for (const std::unique_ptr<ModelBase>& model : m_ModelMap) {
        if (model->ModuleType() == moduleType) {
            // Brings back a model that Clear de-initialised; for a RecordModel this recreates the
            // record store that loading fills.
            model->Init();
            return model.get();
        }
    }
    return nullptr;
}

ModelBase* ModelManager::FindOrLog(EModuleType moduleType) {
    ModelBase* model = FindModel(moduleType);
    if (model == nullptr) {
        GameEntry::Logger().Error("{0} module no exist!", EModuleTypeName(moduleType));
    }
    return model;
}

void ModelManager::InitModelData(EModuleType moduleType, std::string_view jsonStr) {
    if (ModelBase* model = FindOrLog(moduleType)) {
        model->InitData(jsonStr);
    }
}

void ModelManager::UpdateModelData(EModuleType moduleType, std::string_view jsonStr) {
    if (ModelBase* model = FindOrLog(moduleType)) {
        model->UpdateData(jsonStr);
    }
}

void ModelManager::LoadModelData(EModuleType moduleType, bool showLoading) {
    if (ModelBase* model = FindOrLog(moduleType)) {
        model->LoadData(showLoading);
    }
}

void ModelManager::ReloadModelData(EModuleType moduleType, bool showLoading) {
    if (ModelBase* model = FindOrLog(moduleType)) {
        model->ReloadData(showLoading);
    }
}

void ModelManager::Clear() {
    for (const std::unique_ptr<ModelBase>& model : m_ModelMap) {
        model->DeInit();
    }
}

void ModelManager::Backup(EBackupType eType) {
    JsonData backups = JsonData::object();
    for (const std::unique_ptr<ModelBase>& model : m_ModelMap) {
        std::string text = model->GetBackup(eType);
        const std::string module = std::to_string(static_cast<int>(model->ModuleType()));
        // The first model with text wins a shared module number. The key is the decimal number, so
        // the text of Skill goes under "11".
        if (!text.empty() && !backups.contains(module)) {
            backups[module] = std::move(text);
        }
    }
    // Written even when no model gave text, so an older backup is replaced and cannot be restored
    // later.
    GameEntry::Setting().SetString(BackupKey, StoredForm::Write(Utility::JsonUtils::ToJson(backups)));
}

void ModelManager::Restore() {
    SettingManager& setting = GameEntry::Setting();
    const std::string stored = setting.GetString(BackupKey);
    if (stored.empty()) {
        return;
    }
    JsonData backups;
    try {
        backups = Utility::JsonUtils::ToJsonObject(StoredForm::Read(stored));
    } catch (const std::exception& e) {
        SaveQuarantine::SetAside(setting, BackupKey, e.what());
        // Blanked once set aside, so the next Restore returns at the empty check instead of
        // failing on the same text.
        setting.SetString(BackupKey, "");
        return;
    }
    // Whatever cannot be applied is kept: the whole entry is copied aside once, and the rest is restored.
    bool setAside = false;
    const auto keepAside = [&](const std::string& reason) {
        if (!setAside) {
            SaveQuarantine::SetAside(setting, BackupKey, reason);
            setAside = true;
        }
    };
    for (const auto& [name, value] : backups.items()) {
        // One try per entry: a bad key or value, or a model that throws, does not stop the entries
        // after it.
        try {
            const auto moduleType = static_cast<EModuleType>(ExtendsBasetype::ToUInt32(name));
            const std::string text = JsonValue::To<std::string>(value);
            // The lookup initialises the model but does not load it, so the entry of a module
            // whose InitData has not run since Clear is set aside.
            ModelBase* model = FindModel(moduleType);
            if (model == nullptr) {
                keepAside("module " + name + " has no model");
            } else if (!model->IsLoadData()) {
                keepAside("module " + name + " is not loaded");
            } else {
                model->RestoreFromBackup(text);
            }
        } catch (const std::exception& e) {
            keepAside("module " + name + ": " + e.what());
        }
    }
    setting.SetString(BackupKey, "");
}

void ModelManager::Shutdown() {
    // Unload, unlike the DeInit used by Clear, leaves saved records in place. It runs while the
    // objects are whole, so a derived OnDeInit is still reached; a RecordModel writes its
    // held-back saves there.
    for (const std::unique_ptr<ModelBase>& model : m_ModelMap) {
        model->Unload();
    }
    m_ModelMap.clear();
}

} // namespace brumbix
