#include "framework/services/ui/VexelBridge.h"

#include "host/Console.h"
#include "host/scene/ComponentSettings.h"
#include "host/ui/ObjectPath.h"

#include <nlohmann/json.hpp>

namespace brumbix {

namespace {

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

template <class T>
int BindList(host::GameObject& owner, BridgeList list, const std::vector<std::string>& paths,
             std::vector<host::Handle<T>>& out, const char* kind) {
    int failures = 0;
    out.clear();
    out.reserve(paths.size());
    for (std::size_t i = 0; i < paths.size(); ++i) {
        host::GameObject* object = host::ResolvePath(owner, paths[i]);
        T* found = nullptr;
        if constexpr (std::is_same_v<T, host::GameObject>) {
            found = object;
        } else {
            found = object != nullptr ? object->GetComponent<T>() : nullptr;
        }
        if (found == nullptr) {
            ++failures;
            Report(owner, list, i, paths[i], kind);
        }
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

int BridgePaths::Bind(host::GameObject& owner, VexelBridge& bridge) const {
    const auto bind = [&](BridgeList list, auto& out, const char* kind) {
        return BindList(owner, list, Paths(list), out, kind);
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
    bridge.SpriteAtlas = Paths(BridgeList::SpriteAtlas);
    return failures;
}

} // namespace brumbix
