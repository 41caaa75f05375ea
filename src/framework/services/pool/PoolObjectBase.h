#pragma once

#include "host/scene/Component.h"

#include <string>

namespace brumbix {

// Marks a pooled object with the pool it belongs to, so that it can go back there.
class PoolObjectBase : public host::Component {
public:
    PoolObjectBase() = default;
    PoolObjectBase(const PoolObjectBase& other) : host::Component(other), m_AssetPath(other.m_AssetPath) {}

    const std::string& AssetPath() const { return m_AssetPath; }
    void SetAssetPath(std::string assetPath) { m_AssetPath = std::move(assetPath); }
    // Releases its own object to its pool.
    void OnFinish();

    std::unique_ptr<host::Component> Clone() const override;

private:
    std::string m_AssetPath;
};

} // namespace brumbix
