// Builds arbitrary bytes as a template or a scene file (the first byte says which) and copies what
// builds into a world for a frame.
#include "FuzzQuiet.h"
#include "host/scene/SceneTemplate.h"
#include "host/scene/Template.h"
#include "host/scene/TemplateLoader.h"
#include "host/scene/World.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string_view>

using namespace brumbix::host;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    brumbix::fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) {
        return 0;
    }
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    const bool asScene = (data[0] & 1) != 0;
    nlohmann::json scene;
    if (asScene) {
        scene = nlohmann::json::parse(bytes, nullptr, false);
        if (scene.is_discarded()) {
            return 0;
        }
    }
    const TemplateLoad load = asScene ? SceneTemplate("Fuzzed", scene) : LoadTemplate("Fuzzed", bytes);
    if (load ? load.value() == nullptr : load.error().empty()) {
        std::abort(); // no template without a reason
    }
    if (!load) {
        return 0;
    }
    World world;
    if (world.Instantiate(*load.value(), nullptr) == nullptr) {
        std::abort();
    }
    world.Update(1.0f / 45.0f, 1.0f / 45.0f);
    world.EndOfFrame();
    world.Clear();
    return 0;
}
