#pragma once

#include "host/asset/Asset.h"

#include <any>
#include <memory>
#include <nlohmann/json.hpp>
#include <span>
#include <string>

namespace brumbix::host {

// An asset whose content is a JSON object: templates, scenes, meshes and animations.
class JsonAsset : public Asset {
public:
    const nlohmann::json& Json() const { return m_Json; }

    // Reads a JSON object; anything else is damaged and gives none with the reason.
    static AssetResult Decode(AssetKind kind, std::string name, std::span<const std::uint8_t> bytes);

protected:
    JsonAsset(AssetKind kind, std::string name, nlohmann::json json)
        : Asset(kind, std::move(name)), m_Json(std::move(json)) {}

private:
    nlohmann::json m_Json;
};

// A template of objects (a window, a widget, a vehicle). The scene layer builds its object tree from the
// JSON; what it builds can be kept here, so that it is built once per loaded template.
class TemplateAsset final : public JsonAsset {
public:
    TemplateAsset(std::string name, nlohmann::json json)
        : JsonAsset(AssetKind::Template, std::move(name), std::move(json)) {}

    template <class T>
    std::shared_ptr<T> Built() const {
        const auto* held = std::any_cast<std::shared_ptr<T>>(&m_Built);
        return held != nullptr ? *held : nullptr;
    }
    template <class T>
    void SetBuilt(std::shared_ptr<T> built) {
        m_Built = std::move(built);
    }

private:
    std::any m_Built;
};

class SceneAsset final : public JsonAsset {
public:
    SceneAsset(std::string name, nlohmann::json json)
        : JsonAsset(AssetKind::Scene, std::move(name), std::move(json)) {}
};

class MeshAsset final : public JsonAsset {
public:
    MeshAsset(std::string name, nlohmann::json json)
        : JsonAsset(AssetKind::Mesh, std::move(name), std::move(json)) {}
};

class AnimationAsset final : public JsonAsset {
public:
    AnimationAsset(std::string name, nlohmann::json json)
        : JsonAsset(AssetKind::Animation, std::move(name), std::move(json)) {}
};

} // namespace brumbix::host
