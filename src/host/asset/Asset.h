#pragma once

#include "host/asset/AssetKind.h"

#include <memory>
#include <string>
#include <utility>

namespace brumbix::host {

// A loaded asset. Assets are shared: the archive that produced one and everyone who asked for it hold
// it, and it lives until the last of them lets go.
class Asset {
public:
    virtual ~Asset() = default;
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;

    AssetKind Kind() const { return m_Kind; }
    // The asset's name: its file name without folder and extension.
    const std::string& Name() const { return m_Name; }

protected:
    Asset(AssetKind kind, std::string name) : m_Kind(kind), m_Name(std::move(name)) {}

private:
    AssetKind m_Kind;
    std::string m_Name;
};

// The asset as T when it is one, else null.
template <class T>
std::shared_ptr<T> AssetAs(const std::shared_ptr<Asset>& asset) {
    return std::dynamic_pointer_cast<T>(asset);
}

// What a load gives: the asset, or none and the reason.
struct AssetResult {
    std::shared_ptr<Asset> asset;
    std::string error;
};

} // namespace brumbix::host
