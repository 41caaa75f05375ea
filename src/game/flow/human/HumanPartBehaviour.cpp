#include "game/flow/human/HumanPartBehaviour.h"

#include "game/flow/human/HumanManager.h"
#include "game/state/parts/PartsData.h"
#include "host/scene/ComponentRegistry.h"
#include "host/scene/ComponentSettings.h"

#include <nlohmann/json.hpp>
#include <string>

namespace brumbix {

BRUMBIX_REGISTER_COMPONENT(HumanPartBehaviour);

void HumanPartBehaviour::ReadSettings(host::ComponentSettings& settings) {
    if (!settings.Has("meshData")) {
        return;
    }
    const nlohmann::json& list = settings.Json()["meshData"];
    if (!list.is_array()) {
        settings.Fail("\"meshData\" must be a list");
        return;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        const nlohmann::json& entry = list[i];
        const std::string where = "\"meshData\"[" + std::to_string(i) + "]";
        if (!entry.is_object()) {
            settings.Fail(where + " must be an object");
            return;
        }
        const auto renderer = entry.find("renderer");
        if (renderer == entry.end() || !renderer->is_string() || renderer->get<std::string>().empty()) {
            settings.Fail(where + " needs a \"renderer\" path");
            return;
        }
        float values[2] = {0.0f, 1.0f};
        const char* keys[2] = {"startValue", "endValue"};
        for (int k = 0; k < 2; ++k) {
            const auto value = entry.find(keys[k]);
            if (value == entry.end()) {
                continue;
            }
            if (!value->is_number()) {
                settings.Fail(where + " \"" + keys[k] + "\" must be a number");
                return;
            }
            values[k] = value->get<float>();
        }
        for (const auto& item : entry.items()) {
            if (item.key() != "renderer" && item.key() != "startValue" && item.key() != "endValue") {
                settings.Fail(where + " has an unknown key \"" + item.key() + "\"");
                return;
            }
        }
        m_MeshData.emplace_back(renderer->get<std::string>(), values[0], values[1]);
    }
}

void HumanPartBehaviour::OnCopied(const host::CopyMap& map) {
    for (HumanPartMeshData& entry : m_MeshData) {
        entry.OnCopied(map);
    }
}

void HumanPartBehaviour::OnCreate() {
    for (HumanPartMeshData& entry : m_MeshData) {
        entry.Init(GetGameObject(), 0.0f);
    }
}

void HumanPartBehaviour::OnDestroy() {
    m_PartData = nullptr;
    m_PartId = 0;
}

void HumanPartBehaviour::SetPartData(const PartsData* partData) {
    m_PartData = partData;
    m_PartId = partData != nullptr ? partData->Id() : 0;
    if (partData == nullptr) {
        return;
    }
    SetPartActive(!partData->IsLock());
    OnRefreshPartLevel();
}

void HumanPartBehaviour::SetPartActive(bool active) {
    for (HumanPartMeshData& entry : m_MeshData) {
        entry.SetActive(GetGameObject(), active);
    }
}

void HumanPartBehaviour::OnRefreshPartLevel() {
    if (m_PartData == nullptr || m_PartData->IsLock()) {
        return;
    }
    const float value = HumanManager::GetAnimCurve(m_PartData->GetProgress());
    for (HumanPartMeshData& entry : m_MeshData) {
        entry.UpdateProgress(GetGameObject(), value);
    }
}

} // namespace brumbix
