#include "game/flow/human/HumanPartMeshData.h"

#include "host/scene/GameObject.h"
#include "host/view3d/MeshRenderer.h"

#include <algorithm>

namespace brumbix {
namespace {

constexpr const char* kProgress = "_Progress";

} // namespace

host::MeshRenderer* HumanPartMeshData::GetMeshRenderer(const host::GameObject& owner) const {
    return m_MeshRenderer.GetComponent<host::MeshRenderer>(owner);
}

std::string HumanPartMeshData::GetName(const host::GameObject& owner) const {
    const host::MeshRenderer* renderer = GetMeshRenderer(owner);
    return renderer != nullptr ? renderer->GetGameObject().Name() : std::string();
}

void HumanPartMeshData::Init(const host::GameObject& owner, float progress) {
    SetRenderProgress(owner, progress);
}

void HumanPartMeshData::SetActive(const host::GameObject& owner, bool active) {
    if (host::MeshRenderer* renderer = GetMeshRenderer(owner)) {
        renderer->GetGameObject().SetActive(active);
    }
}

void HumanPartMeshData::UpdateProgress(const host::GameObject& owner, float value) {
    host::MeshRenderer* renderer = GetMeshRenderer(owner);
    if (renderer == nullptr) {
        return;
    }
    if (value <= 0.0f) {
        renderer->GetGameObject().SetActive(false);
        return;
    }
    renderer->GetGameObject().SetActive(true);
    SetRenderProgress(owner, value);
}

void HumanPartMeshData::SetRenderProgress(const host::GameObject& owner, float value) {
    if (m_CurrentValue == value) {
        return;
    }
    float shown = 0.0f;
    if (value == 0.0f) {
        shown = kFirstValue;
    } else if (value >= 1.0f) {
        shown = 1.0f;
    } else {
        shown = std::clamp(m_StartValue + (m_EndValue - m_StartValue) * value, 0.0f, 1.0f);
    }
    m_CurrentValue = shown;
    if (host::MeshRenderer* renderer = GetMeshRenderer(owner)) {
        renderer->GetMaterial().SetFloat(kProgress, shown);
    }
}

} // namespace brumbix
