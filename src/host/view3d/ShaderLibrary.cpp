/*
 * Looks a name up in a fixed table by linear search, matching the whole name exactly, case
 * included.
 */
#include "host/view3d/ShaderLibrary.h"

#include <array>

namespace brumbix::host {

std::string_view FindShader(std::string_view name) {
    static constexpr std::array<std::string_view, 13> kShaders = {
        "RuziZazi/mesh_specular",
        "VorsketShader/UNLIT/fx_glows",
        "VorsketShader/UNLIT/sky",
        "VorsketShader/UNLIT/carglass",
        "VorsketShader/UNLIT/carglass_rfx",
        "VorsketShader/UNLIT/carglass_cube",
        "VorsketShader/car/carMainBody_decal",
        "VorsketShader/car/carMainBody_decal_rfx",
        "VorsketShader/car/carMainBody_decal_cube",
        "VorsketShader/car/carNM",
        "VorsketShader/car/carNM_rfx",
        "VorsketShader/car/carNM_cube",
        "UI/Default",
    };
    for (std::string_view shader : kShaders) {
        if (shader == name) {
            // Returns the table's view, not the argument: it points at a string literal and so
            // stays valid after the caller's string is gone.
            return shader;
        }
    }
    return {};
}

} // namespace brumbix::host
