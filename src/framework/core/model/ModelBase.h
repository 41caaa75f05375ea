#pragma once

#include "framework/core/model/EBackupType.h"
#include "framework/core/model/EModuleType.h"

#include <string>
#include <string_view>

namespace brumbix {

// Base of every model: one module of the saved game. Initialised on first lookup, loaded by InitData,
// cleared for a prestige or a reset. Models are created by name through TypeRegistry<ModelBase>.
class ModelBase {
public:
    // The framework events a model fires, queued, with itself as sender: ModuleLoadData (module type,
    // show-loading flag) and ModuleLoadFinish (module type).
    static constexpr int ModuleLoadDataEventId = 2;
    static constexpr int ModuleLoadFinishEventId = 3;

    ModelBase() = default;
    virtual ~ModelBase() = default;
    ModelBase(const ModelBase&) = delete;
    ModelBase& operator=(const ModelBase&) = delete;

    bool IsInit() const { return m_IsInit; }
    bool IsLoadData() const { return m_IsLoadData; }

    virtual EModuleType ModuleType() const = 0;
    virtual void Clear() { m_IsLoadData = false; }
    // The text this model keeps across a prestige or a reset; empty keeps nothing.
    virtual std::string GetBackup(EBackupType eType) {
        (void)eType;
        return {};
    }
    virtual void RestoreFromBackup(std::string_view jsonStr) { (void)jsonStr; }
    virtual void OnInit() {}
    virtual void OnDeInit() {}
    virtual void OnInitData(std::string_view jsonStr) { (void)jsonStr; }
    virtual void OnUpdateData(std::string_view jsonStr) { (void)jsonStr; }

    void Init();
    void DeInit();
    // Loads the model's data, then fires ModuleLoadFinish.
    void InitData(std::string_view jsonStr);
    // Refused while the model's data is not loaded.
    void UpdateData(std::string_view jsonStr);
    // Asks for the data with ModuleLoadData, or fires ModuleLoadFinish at once when it is loaded already
    // or the model has no module number (0 or above 20).
    void LoadData(bool showLoading);
    // The same, asking again even when the data is loaded.
    void ReloadData(bool showLoading);
    // De-initialises the model without touching what it saved.
    void Unload();

private:
    void RequestData(bool showLoading, bool evenWhenLoaded);

    bool m_IsInit = false;
    bool m_IsLoadData = false;
};

} // namespace brumbix
