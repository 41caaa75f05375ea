#pragma once

#include "host/ui/ObjectPath.h"

#include <string>

namespace brumbix {

namespace host {
class GameObject;
class MeshRenderer;
} // namespace host

class ReplaceMaterils;

// One renderer of a part group and the range its build-up value covers: m_StartValue just above progress
// 0, m_EndValue just below 1. The value goes to the renderer's ReplaceMaterils, which shows it.
class HumanPartMeshData {
public:
    // The build-up value a fresh entry, or one at progress 0, shows.
    static constexpr float kFirstValue = 0.1f;

    HumanPartMeshData() = default;
    HumanPartMeshData(std::string rendererPath, float startValue, float endValue)
        : m_MeshRenderer(std::move(rendererPath)), m_StartValue(startValue), m_EndValue(endValue) {}

    // `owner` is the part group's object, from which the renderer's path is read.
    void Init(const host::GameObject& owner, float progress);
    // A hide of a finished part leaves the skeleton meshes (m_IsHide) shown.
    void SetActive(const host::GameObject& owner, bool active, bool partIsFull);
    // Shows or hides the renderer without that exception (a refit model takes the part's place).
    void SetEquipActive(const host::GameObject& owner, bool active);
    // Hides the renderer at a curve value of 0 or less; otherwise shows it at that value.
    void UpdateProgress(const host::GameObject& owner, float value);
    void SetRenderProgress(const host::GameObject& owner, float value);

    host::MeshRenderer* GetMeshRenderer(const host::GameObject& owner) const;
    // The renderer's object name; empty without a renderer.
    std::string GetName(const host::GameObject& owner) const;
    float GetStartValue() const { return m_StartValue; }
    void SetStartValue(float value) { m_StartValue = value; }
    float GetEndValue() const { return m_EndValue; }
    void SetEndValue(float value) { m_EndValue = value; }
    // The value last written; -100 before the first.
    float CurrentValue() const { return m_CurrentValue; }
    bool IsHide() const { return m_IsHide; }
    ReplaceMaterils* GetReplaceMaterils(const host::GameObject& owner) const;

    void OnCopied(const host::CopyMap& map) { m_MeshRenderer.OnCopied(map); }

private:
    host::ObjectRef m_MeshRenderer;
    float m_StartValue = 0.0f;
    float m_EndValue = 1.0f;
    float m_CurrentValue = -100.0f;
    bool m_IsHide = false;
};

} // namespace brumbix
