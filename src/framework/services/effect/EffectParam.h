#pragma once

#include "framework/core/pool/IReference.h"
#include "host/scene/GameObject.h"
#include "host/scene/Handle.h"

#include <string>

namespace brumbix {

// Where a pooled effect is to be placed, pooled.
class EffectParam final : public IReference {
public:
    // None once the parent is gone.
    host::GameObject* Parent() const { return m_Parent.Get(); }
    const std::string& AssetPath() const { return m_AssetPath; }

    void Init(host::GameObject* parent, std::string assetPath) {
        m_Parent = parent;
        m_AssetPath = std::move(assetPath);
    }
    void Clear() override {
        m_Parent.Reset();
        m_AssetPath.clear();
    }

private:
    host::Handle<host::GameObject> m_Parent;
    std::string m_AssetPath;
};

} // namespace brumbix
