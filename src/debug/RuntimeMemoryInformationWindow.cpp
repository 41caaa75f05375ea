#include "debug/RuntimeMemoryInformationWindow.h"

#include "debug/DebugText.h"
#include "debug/DebuggerManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/utility/TypeName.h"
#include "host/Clock.h"
#include "host/HostServices.h"
#include "host/scene/Component.h"
#include "host/scene/GameObject.h"
#include "host/scene/World.h"
#include "host/view3d/Material.h"
#include "host/view3d/Mesh.h"
#include "host/view3d/MeshFilter.h"
#include "host/view3d/MeshRenderer.h"

#include <algorithm>
#include <fmt/format.h>
#include <imgui.h>
#include <typeinfo>

namespace brumbix {
namespace {

std::string TypeOf(const std::type_info& type) {
    std::string name = FullTypeName(type);
    const std::size_t colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

} // namespace

std::string_view MemoryKindName(MemoryKind kind) {
    switch (kind) {
    case MemoryKind::All:
        return "Object";
    case MemoryKind::Texture:
        return "Texture";
    case MemoryKind::Mesh:
        return "Mesh";
    case MemoryKind::Material:
        return "Material";
    case MemoryKind::AnimationClip:
        return "AnimationClip";
    case MemoryKind::AudioClip:
        return "AudioClip";
    case MemoryKind::Font:
        return "Font";
    case MemoryKind::GameObject:
        return "GameObject";
    case MemoryKind::Component:
        return "Component";
    }
    return "Object";
}

std::string RuntimeMemoryInformationWindow::GetSizeString(std::int64_t bytes) {
    constexpr float kStep = 1.0f / 1024.0f;
    float size = static_cast<float>(bytes);
    if (bytes < 1024) {
        return fmt::format("{0} Bytes", bytes);
    }
    size *= kStep;
    if (bytes < 1048576) {
        return fmt::format("{0:.2f} KB", size);
    }
    size *= kStep;
    if (bytes < 1073741824) {
        return fmt::format("{0:.2f} MB", size);
    }
    size *= kStep;
    if (bytes < 1099511627776) {
        return fmt::format("{0:.2f} GB", size);
    }
    return fmt::format("{0:.2f} TB", size * kStep);
}

std::vector<RuntimeMemoryInformationWindow::Sample> RuntimeMemoryInformationWindow::SampleScene() const {
    std::vector<Sample> samples;
    if (Manager() == nullptr) {
        return samples;
    }
    const bool all = m_Kind == MemoryKind::All;
    // Mesh bytes as the view keeps them: a position, a normal and a colour a vertex, three indices a
    // triangle.
    constexpr std::int64_t kVertexBytes = 40;
    constexpr std::int64_t kTriangleBytes = 12;
    for (const auto& root : Manager()->Host().SceneWorld().RootObjects()) {
        if (all || m_Kind == MemoryKind::GameObject) {
            std::vector<const host::GameObject*> objects{root.get()};
            for (std::size_t i = 0; i < objects.size(); ++i) {
                const host::GameObject* object = objects[i];
                for (std::size_t c = 0; c < object->ChildCount(); ++c) {
                    objects.push_back(object->GetChild(c));
                }
                samples.push_back(
                    {object->Name(), "GameObject", static_cast<std::int64_t>(sizeof(host::GameObject))});
            }
        }
        for (host::Component* component : root->GetComponentsInChildren<host::Component>(true)) {
            const std::string& owner = component->GetGameObject().Name();
            if (all || m_Kind == MemoryKind::Component) {
                samples.push_back({owner, TypeOf(typeid(*component)), 64});
            }
            if (auto* filter = dynamic_cast<host::MeshFilter*>(component);
                filter != nullptr && filter->Range() != nullptr && (all || m_Kind == MemoryKind::Mesh)) {
                const host::MeshGroup& mesh = *filter->Range();
                samples.push_back({mesh.name.empty() ? owner : mesh.name, "Mesh",
                                   mesh.vertexCount * kVertexBytes + mesh.triangleCount * kTriangleBytes});
            }
            if (auto* renderer = dynamic_cast<host::MeshRenderer*>(component);
                renderer != nullptr && renderer->GetSharedMaterial() != nullptr &&
                (all || m_Kind == MemoryKind::Material)) {
                samples.push_back({renderer->GetSharedMaterial()->Name(), "Material",
                                   static_cast<std::int64_t>(sizeof(host::Material))});
            }
        }
    }
    return samples;
}

void RuntimeMemoryInformationWindow::TakeSample() {
    m_SampleTime = GameEntry::Exists() ? GameEntry::Host().WallClock().LocalNowTicks() : 1;
    m_SampleTime = std::max<std::int64_t>(m_SampleTime, 1);
    m_DuplicateSimpleCount = 0;
    m_SampleSize = 0;
    m_DuplicateSampleSize = 0;
    m_Samples = m_Sampler ? m_Sampler(m_Kind) : SampleScene();
    for (const Sample& sample : m_Samples) {
        m_SampleSize += sample.Size;
    }
    std::stable_sort(m_Samples.begin(), m_Samples.end(), [](const Sample& a, const Sample& b) {
        if (a.Size != b.Size) {
            return a.Size > b.Size;
        }
        if (a.Type != b.Type) {
            return a.Type < b.Type;
        }
        return a.Name < b.Name;
    });
    for (std::size_t i = 1; i < m_Samples.size(); ++i) {
        const Sample& before = m_Samples[i - 1];
        Sample& sample = m_Samples[i];
        if (sample.Name == before.Name && sample.Type == before.Type && sample.Size == before.Size) {
            sample.Highlight = true;
            m_DuplicateSampleSize += sample.Size;
            ++m_DuplicateSimpleCount;
        }
    }
}

std::string RuntimeMemoryInformationWindow::Summary() const {
    const std::string_view kind = MemoryKindName(m_Kind);
    const std::string when = FormatTicks(m_SampleTime, "yyyy-MM-dd HH:mm:ss");
    if (m_DuplicateSimpleCount == 0) {
        return fmt::format("<b>{0} {1}s ({2}) obtained at {3}.</b>", m_Samples.size(), kind,
                           GetSizeString(m_SampleSize), when);
    }
    return fmt::format("<b>{0} {1}s ({2}) obtained at {3}, while {4} {1}s ({5}) might be duplicated.</b>",
                       m_Samples.size(), kind, GetSizeString(m_SampleSize), when, m_DuplicateSimpleCount,
                       GetSizeString(m_DuplicateSampleSize));
}

void RuntimeMemoryInformationWindow::OnDrawScrollableWindow() {
    const std::string kind(MemoryKindName(m_Kind));
    DrawLabel(fmt::format("<b>{0} Runtime Memory Information</b>", kind));
    ImGui::BeginChild("box", ImVec2(0.0f, 0.0f), true);
    if (ImGui::Button(fmt::format("Take Sample for {0}", kind).c_str(), ImVec2(0.0f, 30.0f))) {
        TakeSample();
    }
    if (!HasSample()) {
        DrawLabel(fmt::format("<b>Please take sample for {0} first.</b>", kind));
        ImGui::EndChild();
        return;
    }
    DrawLabel(Summary());
    if (!m_Samples.empty() && ImGui::BeginTable("samples", 3)) {
        ImGui::TableSetupColumn("name", ImGuiTableColumnFlags_WidthStretch);
        ImGui::TableSetupColumn("type", ImGuiTableColumnFlags_WidthFixed, 240.0f);
        ImGui::TableSetupColumn("size", ImGuiTableColumnFlags_WidthFixed, 80.0f);
        ImGui::TableNextRow();
        ImGui::TableNextColumn();
        DrawLabel(fmt::format("<b>{0} Name</b>", kind));
        ImGui::TableNextColumn();
        DrawLabel("<b>Type</b>");
        ImGui::TableNextColumn();
        DrawLabel("<b>Size</b>");
        const std::size_t shown = std::min<std::size_t>(m_Samples.size(), ShowSampleCount);
        for (std::size_t i = 0; i < shown; ++i) {
            const Sample& sample = m_Samples[i];
            const std::string size = GetSizeString(sample.Size);
            const DebugColor color = sample.Highlight ? DebugColor{255, 235, 4, 255} : DebugColor{};
            ImGui::TableNextRow();
            ImGui::TableNextColumn();
            ImGuiLayer::ColoredText(color, sample.Name);
            ImGui::TableNextColumn();
            ImGuiLayer::ColoredText(color, sample.Type);
            ImGui::TableNextColumn();
            ImGuiLayer::ColoredText(color, size);
        }
        ImGui::EndTable();
    }
    ImGui::EndChild();
}

} // namespace brumbix
