#include "framework/core/model/ModelBase.h"

namespace brumbix {

void ModelBase::Init() {
    if (m_IsInit) {
        return;
    }
    m_IsInit = true;
    m_IsLoadData = false;
    OnInit();
}

void ModelBase::DeInit() {
    m_IsInit = false;
    Clear();
    OnDeInit();
}

void ModelBase::InitData(std::string_view jsonStr) {
    m_IsLoadData = true;
    OnInitData(jsonStr);
}

void ModelBase::UpdateData(std::string_view jsonStr) {
    if (m_IsLoadData) {
        OnUpdateData(jsonStr);
    }
}

void ModelBase::Unload() {
    m_IsInit = false;
    m_IsLoadData = false;
    OnDeInit();
}

} // namespace brumbix
