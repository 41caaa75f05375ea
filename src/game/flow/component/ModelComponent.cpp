/*
 * Holds the model type names from the settings until creation, then passes them to the model
 * module. ReadSettings has to run before OnCreate, or the module receives an empty list.
 */
#include "game/flow/component/ModelComponent.h"

#include "framework/core/model/ModelManager.h"
#include "framework/core/registry/GameEntry.h"
#include "host/scene/ComponentRegistry.h"
#include "host/scene/ComponentSettings.h"

namespace brumbix {

BRUMBIX_REGISTER_COMPONENT(ModelComponent);

void ModelComponent::ReadSettings(host::ComponentSettings& settings) {
    m_AvailableModelTypeNames = settings.Strings("availableModelTypeNames");
}

void ModelComponent::OnCreate() {
    GameEntry::Model().Initialize(m_AvailableModelTypeNames);
}

} // namespace brumbix
