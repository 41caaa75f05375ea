/*
 * Reads a material's shader name and named values into the few numbers the renderer needs. The
 * order matters: base colour, then paint or glass, then tint, and clamping last.
 */
#include "host/view3d/SurfaceLook.h"

#include "host/view3d/Material.h"

#include <algorithm>
#include <string_view>

namespace brumbix::host {

namespace {

float Unit(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

} // namespace

SurfaceLook LookOf(const Material* material) {
    SurfaceLook look;
    if (material == nullptr) {
        return look;
    }
    const std::string_view shader = material->ShaderName();
    look.color = material->Color();
    if (shader.starts_with("VorsketShader/car/")) {
        if (const Vector4* paint = material->Find("AreaColor")) {
            // Paint replaces only red, green and blue; alpha still comes from the material's
            // colour.
            look.color = {paint->x, paint->y, paint->z, look.color.w};
        }
    } else if (shader.starts_with("VorsketShader/UNLIT/carglass")) {
        if (const Vector4* glass = material->Find("glassColor")) {
            look.color = *glass;
        }
    }
    if (const Vector4* tint = material->Find("_TintColor")) {
        look.color = {look.color.x * 2.0f * tint->x, look.color.y * 2.0f * tint->y,
                      look.color.z * 2.0f * tint->z, look.color.w * 2.0f * tint->w};
    }
    // Clamped after the tint because doubling can pass 1: 0.8 * 2 * 1 gives 1.6, stored as 1.
    // Progress is left unclamped.
    look.color = {Unit(look.color.x), Unit(look.color.y), Unit(look.color.z), Unit(look.color.w)};
    if (const Vector4* progress = material->Find("_Progress")) {
        look.progress = progress->x;
    }
    look.lit = shader.find("UNLIT/") == std::string_view::npos;
    return look;
}

} // namespace brumbix::host
