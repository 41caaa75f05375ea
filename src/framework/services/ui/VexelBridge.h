#pragma once

#include "host/scene/GameObject.h"
#include "host/scene/Handle.h"
#include "host/tween/TweenAnimation.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brumbix {

namespace host {
class ComponentSettings;
}

// The bridge lists a template names, in declaration order.
enum class BridgeList {
    ChildObjects,
    Canvas,
    Templates,
    TweenAnimations,
};
inline constexpr std::size_t kBridgeListCount = 4;

// The list's name in templates ("ChildObjects"); none for a name that is no list.
const char* BridgeListName(BridgeList list);
std::optional<BridgeList> BridgeListFromName(std::string_view name);

// The widgets of a window or widget template, which its logic object takes by position in InitWidget.
// Entries are weak handles: one whose object is gone reads as null. An entry whose path did not resolve
// to the right kind is null too, so that the positions of the others stay.
struct VexelBridge {
    std::vector<host::Handle<host::GameObject>> ChildObjects;
    // Nested drawing surfaces, stretched over their parents when the logic object is made.
    std::vector<host::Handle<host::GameObject>> Canvas;
    // Object templates inside the window that it copies (list rows, effects).
    std::vector<host::Handle<host::GameObject>> Templates;
    std::vector<host::Handle<host::TweenAnimation>> TweenAnimations;
};

// A template's bridge: for each list, the paths of its entries below the component's object ("" is the
// object itself), in the order the logic class binds them. Read as
//   "bridge": { "ChildObjects": ["Panel/Root", ...], "TweenAnimations": ["Panel"], ... }
class BridgePaths {
public:
    // Errors go through settings.Fail: an unknown list or a path that is not a text.
    void Read(host::ComponentSettings& settings);
    const std::vector<std::string>& Paths(BridgeList list) const {
        return m_Paths[static_cast<std::size_t>(list)];
    }
    void SetPaths(BridgeList list, std::vector<std::string> paths) {
        m_Paths[static_cast<std::size_t>(list)] = std::move(paths);
    }

    // Resolves every path below owner. Each entry that finds no object of its kind is left null and named
    // in one Error line on the console; the count of such entries.
    int Bind(host::GameObject& owner, VexelBridge& bridge) const;

private:
    std::array<std::vector<std::string>, kBridgeListCount> m_Paths;
};

} // namespace brumbix
