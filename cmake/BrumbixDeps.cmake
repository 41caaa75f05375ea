# Every outside library, found once and bundled into one interface target.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf SDL2_image SDL2_mixer)
# The developer overlay; libimgui.a holds the core, built position-independent.
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
# Atlas pixels packed at build time (host/asset/PackedTexture).
pkg_check_modules(ZSTD REQUIRED IMPORTED_TARGET libzstd)
# System fonts are told apart by their names (host/asset/FontAsset).
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
find_package(nlohmann_json 3 REQUIRED)
# The template loader's parser; nlohmann-json stays for everything that edits or writes JSON.
find_package(simdjson REQUIRED)
find_package(fmt REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(CURL REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(Threads REQUIRED)

add_library(brumbix_deps INTERFACE)
add_library(brumbix::deps ALIAS brumbix_deps)
target_link_libraries(brumbix_deps INTERFACE
  PkgConfig::SDL2 nlohmann_json::nlohmann_json fmt::fmt SQLite::SQLite3 CURL::libcurl
  OpenSSL::Crypto Threads::Threads simdjson::simdjson PkgConfig::ZSTD PkgConfig::FREETYPE)

# Flags every target of ours gets.
add_library(brumbix_flags INTERFACE)
target_compile_options(brumbix_flags INTERFACE -Wall -Wextra -Wpedantic)
# The layers are shared libraries that nothing interposes on: calls within one may be inlined.
target_compile_options(brumbix_flags INTERFACE -fno-semantic-interposition)
if(BRUMBIX_WERROR)
  target_compile_options(brumbix_flags INTERFACE -Werror)
endif()
if(BRUMBIX_SANITIZE)
  target_compile_options(brumbix_flags INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
    -fno-sanitize-recover=undefined)
  target_link_options(brumbix_flags INTERFACE -fsanitize=address,undefined)
endif()
