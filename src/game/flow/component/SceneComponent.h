#pragma once

#include "host/scene/Component.h"

#include <string>
#include <vector>

namespace brumbix {

class SceneBase;

// The same for the scenes; the start-up object starts the scene machine.
class SceneComponent final : public host::CopyableComponent<SceneComponent> {
public:
    void ReadSettings(host::ComponentSettings& settings) override;
    const std::vector<std::string>& AvailableSceneTypeNames() const { return m_AvailableSceneTypeNames; }
    SceneBase* CurrentScene() const;

protected:
    void OnCreate() override;

private:
    std::vector<std::string> m_AvailableSceneTypeNames;
    std::string m_EntranceSceneTypeName;
};

} // namespace brumbix
