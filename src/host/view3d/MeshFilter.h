#pragma once

#include "host/scene/Component.h"
#include "host/view3d/Mesh.h"

#include <memory>
#include <string>

namespace brumbix::host {

// Which mesh the renderer on the same object draws: the whole mesh, or one of its groups by name.
class MeshFilter : public CopyableComponent<MeshFilter> {
public:
    MeshFilter() = default;

    const std::shared_ptr<const Mesh>& GetMesh() const { return m_Mesh; }
    void SetMesh(std::shared_ptr<const Mesh> mesh);
    // Empty: the whole mesh.
    const std::string& Group() const { return m_Group; }
    void SetGroup(std::string group);
    // What to draw; null when there is no mesh or it has no group of that name.
    const MeshGroup* Range() const;
    // A mesh a template names by asset path ("mesh": "Entity/Mesh/Car01.mesh"): kept for the asset side to
    // resolve with SetMesh. Nothing is drawn until then.
    const std::string& MeshPath() const { return m_MeshPath; }

    // Settings: "mesh" (an object in the mesh format of MeshReader.h, or an asset path), "group" (text).
    void ReadSettings(ComponentSettings& settings) override;

private:
    void Resolve();

    std::shared_ptr<const Mesh> m_Mesh;
    std::string m_Group;
    std::string m_MeshPath;
    // -1: the whole mesh; -2: no such group.
    int m_GroupIndex = -1;
};

} // namespace brumbix::host
