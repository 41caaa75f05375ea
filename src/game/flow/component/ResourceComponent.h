#pragma once

#include "framework/services/resource/EResourceMode.h"
#include "game/state/app/StartupComponents.h"
#include "host/scene/Component.h"

namespace brumbix {

// Hands the asset module its mode when created. A later mode is only stored: the module keeps the one
// it was made with.
class ResourceComponent final : public host::CopyableComponent<ResourceComponent>, public IResourceComponent {
public:
    void ReadSettings(host::ComponentSettings& settings) override;
    EResourceMode ResourceMode() const { return m_ResourceMode; }
    void SetResourceMode(EResourceMode mode) override { m_ResourceMode = mode; }

protected:
    void OnCreate() override;

private:
    EResourceMode m_ResourceMode = EResourceMode::StreamingAssets;
};

} // namespace brumbix
