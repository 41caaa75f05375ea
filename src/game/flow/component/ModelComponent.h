#pragma once

#include "host/scene/Component.h"

#include <string>
#include <vector>

namespace brumbix {

// Creates one model per type name found, when created.
class ModelComponent final : public host::CopyableComponent<ModelComponent> {
public:
    void ReadSettings(host::ComponentSettings& settings) override;

protected:
    void OnCreate() override;

private:
    std::vector<std::string> m_AvailableModelTypeNames;
};

} // namespace brumbix
