#pragma once

#include <string_view>

namespace brumbix::host {

// The shaders the 3D view draws, by name; a material naming any other is drawn with the default look.
// Gives the library's own name, or an empty view when it has no shader of that name.
std::string_view FindShader(std::string_view name);

} // namespace brumbix::host
