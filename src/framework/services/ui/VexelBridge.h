#pragma once

#include "framework/services/ui/InstanceType.h"
#include "framework/services/ui/LayerType.h"
#include "host/scene/GameObject.h"
#include "host/scene/Handle.h"
#include "host/tween/TweenAnimation.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/Dropdown.h"
#include "host/ui/GridLayoutGroup.h"
#include "host/ui/HorizontalLayoutGroup.h"
#include "host/ui/Image.h"
#include "host/ui/RawImage.h"
#include "host/ui/ScrollRect.h"
#include "host/ui/Slider.h"
#include "host/ui/Text.h"
#include "host/ui/Toggle.h"
#include "host/ui/ToggleGroup.h"
#include "host/ui/VerticalLayoutGroup.h"

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brumbix {

namespace host {
class ComponentSettings;
class CopyMap;
} // namespace host

// The bridge lists a template may name, in declaration order.
enum class BridgeList {
    Texts,
    Images,
    Buttons,
    RawImages,
    Toggles,
    Sliders,
    Dropdowns,
    ScrollRects,
    ChildObjects,
    ToggleGroups,
    CanvasGroups,
    GridLayoutGroups,
    VerticalLayoutGroups,
    HorizontalLayoutGroups,
    Canvas,
    Templates,
    SpriteAtlas,
    TweenAnimations,
};
inline constexpr std::size_t kBridgeListCount = 18;

// The list's name in templates ("ChildObjects"); none for a name that is no list.
const char* BridgeListName(BridgeList list);
std::optional<BridgeList> BridgeListFromName(std::string_view name);

// The widgets of a window or widget template, which its logic object takes by position in InitWidget.
// Entries are weak handles: one whose object is gone reads as null. An entry whose path did not resolve
// to the right kind is null too, so that the positions of the others stay.
struct VexelBridge {
    std::vector<host::Handle<host::Text>> Texts;
    std::vector<host::Handle<host::Image>> Images;
    std::vector<host::Handle<host::Button>> Buttons;
    std::vector<host::Handle<host::RawImage>> RawImages;
    std::vector<host::Handle<host::Toggle>> Toggles;
    std::vector<host::Handle<host::Slider>> Sliders;
    std::vector<host::Handle<host::Dropdown>> Dropdowns;
    std::vector<host::Handle<host::ScrollRect>> ScrollRects;
    std::vector<host::Handle<host::GameObject>> ChildObjects;
    std::vector<host::Handle<host::ToggleGroup>> ToggleGroups;
    std::vector<host::Handle<host::CanvasGroup>> CanvasGroups;
    std::vector<host::Handle<host::GridLayoutGroup>> GridLayoutGroups;
    std::vector<host::Handle<host::VerticalLayoutGroup>> VerticalLayoutGroups;
    std::vector<host::Handle<host::HorizontalLayoutGroup>> HorizontalLayoutGroups;
    // Nested drawing surfaces, stretched over their parents when the logic object is made.
    std::vector<host::Handle<host::Canvas>> Canvas;
    // Object templates inside the window that it copies (list rows, effects).
    std::vector<host::Handle<host::GameObject>> Templates;
    // Atlas names, for the sprites the window sets by name.
    std::vector<std::string> SpriteAtlas;
    std::vector<host::Handle<host::TweenAnimation>> TweenAnimations;
};

// The entry at index of a bridge list; null past the list's end or once its object is gone.
template <class T>
T* BridgeAt(const std::vector<host::Handle<T>>& list, std::size_t index) {
    return index < list.size() ? list[index].Get() : nullptr;
}

// The object a bridge entry sits on; null for none.
inline host::GameObject* ObjectOf(host::Component* component) {
    return component != nullptr ? &component->GetGameObject() : nullptr;
}

// A template's bridge: for each list, the paths of its entries from the component's object ("" is the
// object itself, ".." its parent), in the order the logic class binds them; SpriteAtlas holds atlas
// names. Read as
//   "bridge": { "Texts": ["Panel/Title", ...], "Buttons": ["Panel/Close"], "SpriteAtlas": ["Main"], ... }
class BridgePaths {
public:
    // Errors go through settings.Fail: an unknown list or an entry that is not a text.
    void Read(host::ComponentSettings& settings);
    const std::vector<std::string>& Paths(BridgeList list) const {
        return m_Paths[static_cast<std::size_t>(list)];
    }
    void SetPaths(BridgeList list, std::vector<std::string> paths) {
        m_Paths[static_cast<std::size_t>(list)] = std::move(paths);
    }

    // The object at each path from owner, null where there is none, list by list.
    using Targets = std::array<std::vector<host::GameObject*>, kBridgeListCount>;
    Targets Resolve(const host::GameObject& owner) const;

    // Binds every entry, to the object found earlier when targets are given, else at its path from owner.
    // Each entry that finds no object of its kind is left null and named in one Error line on the
    // console; the count of such entries.
    int Bind(host::GameObject& owner, VexelBridge& bridge, const Targets* targets = nullptr) const;

private:
    std::array<std::vector<std::string>, kBridgeListCount> m_Paths;
};

// A component's bridge paths, with what makes copies of a template cheap to bind: the paths are
// resolved once in the template, and each copy takes the copies of those objects.
class BridgeBinding {
public:
    BridgeBinding() = default;
    // What was found belongs to the source; a copy takes only the paths.
    BridgeBinding(const BridgeBinding& other) : paths(other.paths) {}
    BridgeBinding& operator=(const BridgeBinding& other);

    BridgePaths paths;

    // On the source's binding, while a copy of its component is made: a source in a template hands the
    // copy the objects its paths name (resolved the first time).
    void PrepareCopy(const host::GameObject& sourceOwner, BridgeBinding& copy) const;
    // On the copy, once its tree is copied: those objects' copies.
    void OnCopied(const host::CopyMap& map);
    int Bind(host::GameObject& owner, VexelBridge& bridge) const;

private:
    mutable std::shared_ptr<const BridgePaths::Targets> m_TemplateTargets;
    std::shared_ptr<const BridgePaths::Targets> m_SourceTargets;
    std::unique_ptr<BridgePaths::Targets> m_Targets;
};

// What a window's or widget's template says of its logic: the class, where it opens, and its bridge.
struct VexelTemplate {
    BridgeBinding binding;
    std::string moduleName;
    std::string groupName;
    LayerType layerType = LayerType::VIEWLayer;
    InstanceType instanceType = InstanceType::Single;

    // "moduleName", "groupName", "layerType", "instanceType" and "bridge".
    void Read(host::ComponentSettings& settings);
};

} // namespace brumbix
