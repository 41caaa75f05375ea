/*
 * Keeps two flags, initialised and loaded, around the hooks a derived model overrides, and reports
 * loading through queued events. LoadData and ReloadData only ask for data; the model counts as
 * loaded once InitData is called, and UpdateData is ignored until then.
 */
#include "framework/core/model/ModelBase.h"

#include "framework/core/event/EventManager.h"
#include "framework/core/registry/GameEntry.h"

namespace brumbix {

void ModelBase::Init() {
    if (m_IsInit) {
        return;
    }
    // Set before OnInit, so a lookup of this model from inside the hook does not initialise it
    // twice.
    m_IsInit = true;
    m_IsLoadData = false;
    OnInit();
}

void ModelBase::DeInit() {
    m_IsInit = false;
    // Comes before OnDeInit: a RecordModel deletes its saved records in Clear and needs the record
    // list that OnDeInit drops.
    Clear();
    OnDeInit();
}

void ModelBase::InitData(std::string_view jsonStr) {
    m_IsLoadData = true;
    OnInitData(jsonStr);
    GameEntry::Event().Fire(ObjectRef(this), ModuleLoadFinishEventId, ModuleType());
}

void ModelBase::UpdateData(std::string_view jsonStr) {
    if (m_IsLoadData) {
        OnUpdateData(jsonStr);
    }
}

void ModelBase::LoadData(bool showLoading) {
    RequestData(showLoading, false);
}

void ModelBase::ReloadData(bool showLoading) {
    RequestData(showLoading, true);
}

void ModelBase::RequestData(bool showLoading, bool evenWhenLoaded) {
    const EModuleType type = ModuleType();
    const int module = static_cast<int>(type);
    if (module <= 0 || module > kModuleTypeMax || (m_IsLoadData && !evenWhenLoaded)) {
        GameEntry::Event().Fire(ObjectRef(this), ModuleLoadFinishEventId, type);
    } else {
        GameEntry::Event().Fire(ObjectRef(this), ModuleLoadDataEventId, type, showLoading);
    }
}

void ModelBase::Unload() {
    m_IsInit = false;
    m_IsLoadData = false;
    OnDeInit();
}

} // namespace brumbix
