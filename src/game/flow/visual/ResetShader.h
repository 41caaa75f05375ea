#pragma once

#include "host/scene/Component.h"
#include "host/scene/Handle.h"
#include "host/ui/ObjectPath.h"

#include <vector>

namespace brumbix {

namespace host {
class MeshRenderer;
}

// Puts on the shared material of each listed renderer the shader the view has under the same name,
// when the component starts; a material whose shader is missing, or one the view does not have, is
// logged and left alone.
// Settings: "renderers" (paths from here of objects with a MeshRenderer).
class ResetShader final : public host::CopyableComponent<ResetShader> {
public:
    void ReadSettings(host::ComponentSettings& settings) override;
    void OnCopied(const host::CopyMap& map) override;

    // Lists every renderer below instead, inactive ones included.
    void LoadRender();
    const std::vector<host::Handle<host::MeshRenderer>>& RenderList() const { return renderList; }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    std::vector<host::ObjectRef> m_Paths;
    std::vector<host::Handle<host::MeshRenderer>> renderList;
};

} // namespace brumbix
