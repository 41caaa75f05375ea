/*
 * Reads the resource mode, with StreamingAssets as the default, and passes it to the resource
 * module on creation. The settings must be read before that, or the member's own default is used.
 */
#include "game/flow/component/ResourceComponent.h"

#include "framework/core/registry/GameEntry.h"
#include "framework/services/resource/ResourceManager.h"
#include "host/scene/ComponentRegistry.h"
#include "host/scene/ComponentSettings.h"

namespace brumbix {

BRUMBIX_REGISTER_COMPONENT(ResourceComponent);

void ResourceComponent::ReadSettings(host::ComponentSettings& settings) {
    m_ResourceMode = static_cast<EResourceMode>(
        settings.Int("resourceMode", static_cast<int>(EResourceMode::StreamingAssets)));
}

void ResourceComponent::OnCreate() {
    GameEntry::Resource().Initialize(m_ResourceMode);
}

} // namespace brumbix
