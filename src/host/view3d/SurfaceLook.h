#pragma once

#include "host/render/Vector4.h"

namespace brumbix::host {

class Material;

// What the 3D view makes of a material, the same for every shader unless said otherwise:
// - colour and alpha: "_Color" (opaque white when unset). Car body and normal-map shaders (names
//   starting "VorsketShader/car/") take their paint's red, green and blue from "AreaColor" when set;
//   glass shaders ("VorsketShader/UNLIT/carglass...") take all four from "glassColor" when set.
// - tint: "_TintColor", when set, scales all four by twice its own (0.5 keeps the colour).
// - build-up: "_Progress" in 0..1, when set, draws the mesh up to that share of its height (bottom to
//   top in its own space); 0 or less draws nothing.
// - light: shaders whose name has "UNLIT/" in it ignore the lights; the rest are lit flat, per triangle.
struct SurfaceLook {
    Vector4 color = Vector4::White(); // each channel in 0..1
    float progress = 1.0f;            // at 1 or more the whole mesh
    bool lit = true;
};

// The default look for a renderer without a material.
SurfaceLook LookOf(const Material* material);

} // namespace brumbix::host
