/*
 * Turns the widget paths written in a template into typed handles that logic code reads by
 * position. BridgePaths reads the path lists from the settings and binds them, either by walking
 * each path or from objects found earlier. BridgeBinding supplies those objects: the template
 * resolves its paths once in PrepareCopy, OnCopied maps the results to the copy's own objects, and
 * Bind uses them. Whenever that chain is broken, binding falls back to the paths. List index and
 * entry index must agree across names, paths, targets and handles, so misses are stored as null
 * and not dropped.
 */
#include "framework/services/ui/VexelBridge.h"

#include "host/Console.h"
#include "host/scene/ComponentSettings.h"
#include "host/scene/CopyMap.h"
#include "host/ui/ObjectPath.h"

#include <nlohmann/json.hpp>

namespace brumbix {

namespace {

// Indexed by BridgeList's value, so the order must match the enum: "ChildObjects" is entry 8 here
// and BridgeList::ChildObjects is 8. A name out of place would send a template's paths to the
// wrong list.
constexpr const char* kNames[kBridgeListCount] = {
    "Texts",
    "Images",
    "Buttons",
    "RawImages",
    "Toggles",
    "Sliders",
    "Dropdowns",
    "ScrollRects",
    "ChildObjects",
    "ToggleGroups",
    "CanvasGroups",
    "GridLayoutGroups",
    "VerticalLayoutGroups",
    "HorizontalLayoutGroups",
    "Canvas",
    "Templates",
    "SpriteAtlas",
    "TweenAnimations",
};

void Report(const host::GameObject& owner, BridgeList list, std::size_t index, const std::string& path,
            const char* kind) {
    host::ConsolePrint(host::ConsoleLevel::Error, owner.Name() + " bridge " + BridgeListName(list) + "[" +
                                                      std::to_string(index) + "]: no " + kind + " at \"" +
                                                      path + "\"");
}

// Fills one list and returns how many entries came out null. The old contents are cleared first,
// so binding again replaces the handles and does not append to them.
template <class T>
int BindList(host::GameObject& owner, BridgeList list, const std::vector<std::string>& paths,
             const std::vector<host::GameObject*>* objects, std::vector<host::Handle<T>>& out,
             const char* kind) {
    int failures = 0;
    out.clear();
    out.reserve(paths.size());
    for (std::size_t i = 0; i < paths.size(); ++i) {
        // A target found earlier is final even when null: it is reported as a miss, not looked up
        // again by path. The path is used when no targets were given or the index lies past their
        // end.
        host::GameObject* object =
            objects != nullptr && i < objects->size() ? (*objects)[i] : host::ResolvePath(owner, paths[i]);
        T* found = nullptr;
        // GameObject lists take the object itself, as there is no component to look for; the other
        // lists need a T on the object, so a valid path to an object without one also counts as a
        // failure.
        if constexpr (std::is_same_v<T, host::GameObject>) {
            found = object;
        } else {
            found = object != nullptr ? object->GetComponent<T>() : nullptr;
        }
        if (found == nullptr) {
            ++failures;
            Report(owner, list, i, paths[i], kind);
        }
        // Added even when null: if entry 1 of three is missing, entry 2 must still be found at
        // index 2.
        out.emplace_back(found);
    }
    return failures;
}

} // namespace

const char* BridgeListName(BridgeList list) {
    const auto index = static_cast<std::size_t>(list);
    return index < kBridgeListCount ? kNames[index] : "";
}

std::optional<BridgeList> BridgeListFromName(std::string_view name) {
    for (std::size_t i = 0; i < kBridgeListCount; ++i) {
        if (name == kNames[i]) {
            return static_cast<BridgeList>(i);
        }
    }
    return std::nullopt;
}

// Without a "bridge" key the lists stay as they were, and so does a list the object does not name.
// Reading stops at the first error, but lists stored before it keep their new paths.
void BridgePaths::Read(host::ComponentSettings& settings) {
    const nlohmann::json& json = settings.Json();
    const auto found = json.find("bridge");
    if (found == json.end()) {
        return;
    }
    if (!found->is_object()) {
        settings.Fail("\"bridge\" must be an object of lists");
        return;
    }
    for (const auto& [name, paths] : found->items()) {
        const auto list = BridgeListFromName(name);
        if (!list) {
            settings.Fail("unknown bridge list \"" + name + "\"");
            return;
        }
        if (!paths.is_array()) {
            settings.Fail("bridge list \"" + name + "\" must be a list of paths");
            return;
        }
        // Collected apart and stored only when each entry has proved to be a string, so a bad
        // entry never leaves its list half replaced.
        std::vector<std::string> read;
        for (const auto& path : paths) {
            if (!path.is_string()) {
                settings.Fail("bridge list \"" + name + "\" must be a list of paths");
                return;
            }
            read.push_back(path.get<std::string>());
        }
        SetPaths(*list, std::move(read));
    }
}

BridgePaths::Targets BridgePaths::Resolve(const host::GameObject& owner) const {
    Targets targets;
    for (std::size_t list = 0; list < kBridgeListCount; ++list) {
        // This list holds atlas names, not paths; its slot in the targets stays empty.
        if (list == static_cast<std::size_t>(BridgeList::SpriteAtlas)) {
            continue;
        }
        targets[list].reserve(m_Paths[list].size());
        for (const std::string& path : m_Paths[list]) {
            // An unresolved path is kept as null so that targets[list][i] still belongs to path i.
            targets[list].push_back(host::ResolvePath(owner, path));
        }
    }
    return targets;
}

int BridgePaths::Bind(host::GameObject& owner, VexelBridge& bridge, const Targets* targets) const {
    // The handle type of out selects the component BindList looks for, so each call below must
    // pair a list with the bridge field of the same name; kind is only the word used in the error
    // line.
    const auto bind = [&](BridgeList list, auto& out, const char* kind) {
        const auto* objects = targets != nullptr ? &(*targets)[static_cast<std::size_t>(list)] : nullptr;
        return BindList(owner, list, Paths(list), objects, out, kind);
    };
    int failures = 0;
    failures += bind(BridgeList::Texts, bridge.Texts, "Text");
    failures += bind(BridgeList::Images, bridge.Images, "Image");
    failures += bind(BridgeList::Buttons, bridge.Buttons, "Button");
    failures += bind(BridgeList::RawImages, bridge.RawImages, "RawImage");
    failures += bind(BridgeList::Toggles, bridge.Toggles, "Toggle");
    failures += bind(BridgeList::Sliders, bridge.Sliders, "Slider");
    failures += bind(BridgeList::Dropdowns, bridge.Dropdowns, "Dropdown");
    failures += bind(BridgeList::ScrollRects, bridge.ScrollRects, "ScrollRect");
    failures += bind(BridgeList::ChildObjects, bridge.ChildObjects, "object");
    failures += bind(BridgeList::ToggleGroups, bridge.ToggleGroups, "ToggleGroup");
    failures += bind(BridgeList::CanvasGroups, bridge.CanvasGroups, "CanvasGroup");
    failures += bind(BridgeList::GridLayoutGroups, bridge.GridLayoutGroups, "GridLayoutGroup");
    failures += bind(BridgeList::VerticalLayoutGroups, bridge.VerticalLayoutGroups, "VerticalLayoutGroup");
    failures +=
        bind(BridgeList::HorizontalLayoutGroups, bridge.HorizontalLayoutGroups, "HorizontalLayoutGroup");
    failures += bind(BridgeList::Canvas, bridge.Canvas, "Canvas");
    failures += bind(BridgeList::Templates, bridge.Templates, "object");
    failures += bind(BridgeList::TweenAnimations, bridge.TweenAnimations, "TweenAnimation");
    // Names are copied unchecked, so they never add to the failure count.
    bridge.SpriteAtlas = Paths(BridgeList::SpriteAtlas);
    return failures;
}

BridgeBinding& BridgeBinding::operator=(const BridgeBinding& other) {
    // Assigning a binding to itself must not throw away what it has resolved.
    if (this != &other) {
        paths = other.paths;
        m_TemplateTargets.reset();
        m_SourceTargets.reset();
        m_Targets.reset();
    }
    return *this;
}

void BridgeBinding::PrepareCopy(const host::GameObject& sourceOwner, BridgeBinding& copy) const {
    copy.paths = paths;
    // A live tree may change between copies; a template never does.
    if (sourceOwner.GetWorld() != nullptr) {
        return;
    }
    // Kept across calls: with ten rows copied from one template, the first copy walks the paths
    // and the other nine share the same array.
    if (!m_TemplateTargets) {
        m_TemplateTargets = std::make_shared<const BridgePaths::Targets>(paths.Resolve(sourceOwner));
    }
    copy.m_SourceTargets = m_TemplateTargets;
}

void BridgeBinding::OnCopied(const host::CopyMap& map) {
    // Nothing was handed over, as for a copy of a live object; m_Targets stays null and Bind goes
    // by path.
    if (!m_SourceTargets) {
        return;
    }
    m_Targets = std::make_unique<BridgePaths::Targets>();
    for (std::size_t list = 0; list < kBridgeListCount; ++list) {
        const auto& sources = (*m_SourceTargets)[list];
        auto& copies = (*m_Targets)[list];
        copies.reserve(sources.size());
        for (const host::GameObject* source : sources) {
            // A null source is a path that already failed in the template and stays null. A source
            // with no counterpart in the map is different: it gives up the targets of all lists,
            // not just this entry, so that Bind walks every path from the new owner.
            host::GameObject* copied = source != nullptr ? map.Copied(source) : nullptr;
            if (source != nullptr && copied == nullptr) {
                // A path that leads out of the copied part: found by path when bound.
                m_Targets.reset();
                m_SourceTargets.reset();
                return;
            }
            copies.push_back(copied);
        }
    }
    // The template's objects are of no more use once mapped; letting go of them also makes a
    // second OnCopied do nothing.
    m_SourceTargets.reset();
}

int BridgeBinding::Bind(host::GameObject& owner, VexelBridge& bridge) const {
    return paths.Bind(owner, bridge, m_Targets.get());
}

void VexelTemplate::Read(host::ComponentSettings& settings) {
    moduleName = settings.String("moduleName");
    groupName = settings.String("groupName");
    layerType = static_cast<LayerType>(settings.Int("layerType", static_cast<int>(LayerType::VIEWLayer)));
    // Any number other than Multiply's reads as Single.
    instanceType = settings.Int("instanceType", 0) == static_cast<int>(InstanceType::Multiply)
                       ? InstanceType::Multiply
                       : InstanceType::Single;
    binding.paths.Read(settings);
}

} // namespace brumbix
