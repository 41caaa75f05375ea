/*
 * Keeps the scene type names and the entrance name from the settings until creation, then hands
 * both to the scene module, so ReadSettings must come first. CurrentScene is answered by the
 * module on each call.
 */
#include "game/flow/component/SceneComponent.h"

#include "framework/core/registry/GameEntry.h"
#include "framework/services/scene/SceneManager.h"
#include "host/scene/ComponentRegistry.h"
#include "host/scene/ComponentSettings.h"

namespace brumbix {

BRUMBIX_REGISTER_COMPONENT(SceneComponent);

void SceneComponent::ReadSettings(host::ComponentSettings& settings) {
    m_AvailableSceneTypeNames = settings.Strings("availableSceneTypeNames");
    m_EntranceSceneTypeName = settings.String("entranceSceneTypeName");
}

void SceneComponent::OnCreate() {
    GameEntry::Scene().InitializeByName(m_AvailableSceneTypeNames, m_EntranceSceneTypeName);
}

SceneBase* SceneComponent::CurrentScene() const {
    return GameEntry::Scene().CurrentScene();
}

} // namespace brumbix
