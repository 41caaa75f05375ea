#pragma once

#include "framework/core/model/EBackupType.h"
#include "framework/core/model/EModuleType.h"
#include "framework/core/model/ModelBase.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/registry/GameModule.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace brumbix {

// The models module: one model per module of the saved game, in creation order. It loads and updates
// their records, clears them for a prestige or a reset, and carries their backups across the clear in
// the store's "Backup" entry.
//
// Models are looked up on use (LookUpModel, GetModel) and never kept in a member. A prestige or a reset
// keeps the model objects but de-initialises them, and it is the lookup that initialises one again; a
// kept pointer would read a cleared model, and it dangles once the registry shuts down. Their records go
// at a reset too: hold a record's id, not its pointer, past one.
class ModelManager final : public GameModule {
public:
    static constexpr std::string_view BackupKey = "Backup";

    ModelManager();
    ~ModelManager() override;

    // Creates one model per registered type name (TypeRegistry<ModelBase>); unknown names and a second
    // model of a type are skipped with an Error line.
    void Initialize(std::span<const std::string> modelNames);

    // The model of exactly type T, initialised on first lookup; null when there is none.
    template <class T>
    T* GetModel() {
        for (const std::unique_ptr<ModelBase>& model : m_ModelMap) {
            if (typeid(*model) == typeid(T)) {
                model->Init();
                return static_cast<T*>(model.get());
            }
        }
        return nullptr;
    }

    // The first model of that module, initialised on first lookup; null when there is none.
    ModelBase* FindModel(EModuleType moduleType);

    void InitModelData(EModuleType moduleType, std::string_view jsonStr = {});
    // Ignored while the module's data is not loaded.
    void UpdateModelData(EModuleType moduleType, std::string_view jsonStr);
    void LoadModelData(EModuleType moduleType, bool showLoading);
    void ReloadModelData(EModuleType moduleType, bool showLoading);

    // De-initialises every model; their saved records are deleted and their id lists emptied.
    void Clear();

    // Stores the models' backups (each under its module number) as one JSON object under "Backup".
    void Backup(EBackupType eType);
    // Hands every stored backup to its model, then blanks "Backup". Both happen in the same frame, so
    // the store's end-of-frame commit makes the restore and the blanking land together: a crash loses
    // nothing and a backup is applied once. An entry that cannot be applied (unreadable, no model, model
    // not loaded) is logged and the whole backup is copied to "Quarantine.Backup" first.
    void Restore();

    // Lets every model go without deleting what it saved, then forgets them.
    void Shutdown() override;

    const std::vector<std::unique_ptr<ModelBase>>& Models() const { return m_ModelMap; }

private:
    ModelBase* FindOrLog(EModuleType moduleType);

    std::vector<std::unique_ptr<ModelBase>> m_ModelMap;
};

// The registry's model of exactly type T, initialised on first lookup; null when there is none.
template <class T>
T* LookUpModel() {
    return GameEntry::Model().GetModel<T>();
}

} // namespace brumbix
