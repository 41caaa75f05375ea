/*
 * Drives the build-up look of one renderer in a part group. Each call passes the group's object,
 * from which the renderer is looked up again; without one, nothing is shown, hidden or written to
 * a material. Init has to come first, because it adds the ReplaceMaterils that SetRenderProgress
 * writes to and works out m_IsHide, which SetActive reads later.
 */
#include "game/flow/human/HumanPartMeshData.h"

#include "game/flow/human/ReplaceMaterils.h"
#include "game/state/config/AssetDefine.h"
#include "host/scene/GameObject.h"
#include "host/view3d/MeshRenderer.h"

#include <algorithm>

namespace brumbix {
host::MeshRenderer* HumanPartMeshData::GetMeshRenderer(const host::GameObject& owner) const {
    return m_MeshRenderer.GetComponent<host::MeshRenderer>(owner);
}

std::string HumanPartMeshData::GetName(const host::GameObject& owner) const {
    const host::MeshRenderer* renderer = GetMeshRenderer(owner);
    return renderer != nullptr ? renderer->GetGameObject().Name() : std::string();
}

ReplaceMaterils* HumanPartMeshData::GetReplaceMaterils(const host::GameObject& owner) const {
    host::MeshRenderer* renderer = GetMeshRenderer(owner);
    return renderer != nullptr ? renderer->GetGameObject().GetComponent<ReplaceMaterils>() : nullptr;
}

void HumanPartMeshData::Init(const host::GameObject& owner, float progress) {
    if (host::MeshRenderer* renderer = GetMeshRenderer(owner)) {
        renderer->GetGameObject().GetOrAddComponent<ReplaceMaterils>();
        const std::string& name = renderer->GetGameObject().Name();
        // Cleared before the loop, so a repeated Init judges the current name afresh; one exact
        // match in RoleSelectionPath is enough to set it.
        m_IsHide = false;
        for (std::string_view skeleton : AssetDefine::RoleSelectionPath) {
            m_IsHide = m_IsHide || skeleton == name;
        }
    }
    SetRenderProgress(owner, progress);
}

void HumanPartMeshData::SetActive(const host::GameObject& owner, bool active, bool partIsFull) {
    if (host::MeshRenderer* renderer = GetMeshRenderer(owner)) {
        renderer->GetGameObject().SetActive(active || (partIsFull && m_IsHide));
    }
}

void HumanPartMeshData::SetEquipActive(const host::GameObject& owner, bool active) {
    if (host::MeshRenderer* renderer = GetMeshRenderer(owner)) {
        renderer->GetGameObject().SetActive(active);
    }
}

void HumanPartMeshData::UpdateProgress(const host::GameObject& owner, float value) {
    host::MeshRenderer* renderer = GetMeshRenderer(owner);
    if (renderer == nullptr) {
        return;
    }
    // Returns before SetRenderProgress, so m_CurrentValue and the material keep their last value
    // while the object is hidden.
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
    // Exactly 0 and values from 1 up bypass the range. With start 0.2 and end 0.6, a value of 0.5
    // gives 0.2 + 0.4 * 0.5 = 0.4.
    float shown = 0.0f;
    if (value == 0.0f) {
        shown = kFirstValue;
    } else if (value >= 1.0f) {
        shown = 1.0f;
    } else {
        shown = std::clamp(m_StartValue + (m_EndValue - m_StartValue) * value, 0.0f, 1.0f);
    }
    m_CurrentValue = shown;
    if (ReplaceMaterils* look = GetReplaceMaterils(owner)) {
        look->SetProgress(shown);
        // The swap follows SetProgress, which writes to the grow material and not to the normal
        // one.
        if (shown >= 1.0f) {
            look->ReplaceNormalMateril();
        }
    }
}

} // namespace brumbix
