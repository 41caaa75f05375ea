/*
 * Pairs a shared mesh with an optional group name and turns the name into an index whenever either
 * is set, so that Range only looks the index up. ReadSettings fills the fields directly and
 * resolves once at the end.
 */
#include "host/view3d/MeshFilter.h"

#include "host/scene/ComponentRegistry.h"
#include "host/scene/ComponentSettings.h"
#include "host/view3d/MeshReader.h"

namespace brumbix::host {

BRUMBIX_REGISTER_COMPONENT(MeshFilter);

void MeshFilter::SetMesh(std::shared_ptr<const Mesh> mesh) {
    m_Mesh = std::move(mesh);
    Resolve();
}

void MeshFilter::SetGroup(std::string group) {
    m_Group = std::move(group);
    Resolve();
}

void MeshFilter::Resolve() {
    m_GroupIndex = -1;
    if (m_Mesh && !m_Group.empty()) {
        const int found = m_Mesh->FindGroup(m_Group);
        // FindGroup's -1 would mean the whole mesh here, so a name that is not found becomes -2
        // and Range gives null.
        m_GroupIndex = found >= 0 ? found : -2;
    }
}

const MeshGroup* MeshFilter::Range() const {
    if (!m_Mesh || m_GroupIndex == -2) {
        return nullptr;
    }
    return m_GroupIndex < 0 ? &m_Mesh->Whole() : &m_Mesh->Groups()[static_cast<std::size_t>(m_GroupIndex)];
}

void MeshFilter::ReadSettings(ComponentSettings& settings) {
    m_Group = settings.String("group");
    if (settings.Has("mesh")) {
        const nlohmann::json& mesh = settings.Json().find("mesh").value();
        if (mesh.is_string()) {
            // Only the path is kept: m_Mesh stays as it is until SetMesh is called.
            m_MeshPath = mesh.get<std::string>();
        } else if (mesh.is_object()) {
            MeshLoad load = ReadMesh("inline", mesh);
            if (!load) {
                settings.Fail(load.error());
                return;
            }
            m_Mesh = std::move(load).value();
        } else {
            settings.Fail("\"mesh\" must be a mesh object or an asset path");
            return;
        }
    }
    Resolve();
}

} // namespace brumbix::host
