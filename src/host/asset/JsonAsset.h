#pragma once

#include "host/asset/Asset.h"

#include <any>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <span>
#include <string>

namespace brumbix::host {

// An asset whose content is a JSON object: templates, scenes, meshes and animations.
class JsonAsset : public Asset {
public:
    // A template's tree is built on first use: the scene layer reads Source() with its own parser.
    const nlohmann::json& Json() const;
    // The JSON text as stored, for readers of their own (the scene layer's template loader).
    const std::string& Source() const { return m_Source; }

    // Reads a JSON object; anything else is damaged and gives none with the reason.
    [[nodiscard]] static AssetResult Decode(AssetKind kind, std::string name,
                                            std::span<const std::uint8_t> bytes);

protected:
    JsonAsset(AssetKind kind, std::string name, nlohmann::json json, std::string source)
        : Asset(kind, std::move(name)), m_Json(std::move(json)), m_Source(std::move(source)) {}
    // The tree is read from source when first asked for.
    JsonAsset(AssetKind kind, std::string name, std::string source)
        : Asset(kind, std::move(name)), m_Source(std::move(source)), m_Deferred(true) {}

private:
    mutable nlohmann::json m_Json;
    std::string m_Source;
    bool m_Deferred = false;
    mutable std::once_flag m_Parsed;
};

// A template of objects (a window, a widget, a vehicle). The scene layer builds its object tree from the
// JSON (Source() is what its template loader reads); what it builds can be kept here with SetBuilt, so
// that it is built once per loaded template.
class TemplateAsset final : public JsonAsset {
public:
    TemplateAsset(std::string name, nlohmann::json json, std::string source = {})
        : JsonAsset(AssetKind::Template, std::move(name), std::move(json), std::move(source)) {}
    // Checked JSON text whose tree is built only if asked for.
    TemplateAsset(std::string name, std::string source)
        : JsonAsset(AssetKind::Template, std::move(name), std::move(source)) {}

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
    SceneAsset(std::string name, nlohmann::json json, std::string source = {})
        : JsonAsset(AssetKind::Scene, std::move(name), std::move(json), std::move(source)) {}
};

class MeshAsset final : public JsonAsset {
public:
    MeshAsset(std::string name, nlohmann::json json, std::string source = {})
        : JsonAsset(AssetKind::Mesh, std::move(name), std::move(json), std::move(source)) {}
};

class AnimationAsset final : public JsonAsset {
public:
    AnimationAsset(std::string name, nlohmann::json json, std::string source = {})
        : JsonAsset(AssetKind::Animation, std::move(name), std::move(json), std::move(source)) {}
};

} // namespace brumbix::host
