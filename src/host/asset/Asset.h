#pragma once

#include "host/Result.h"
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

// What a load gives: the asset, or the reason there is none.
using AssetResult = Result<std::shared_ptr<Asset>>;

// The loaded asset as T when the load gave one of that type, else null.
template <class T>
std::shared_ptr<T> LoadedAs(const AssetResult& result) {
    return result ? AssetAs<T>(result.value()) : nullptr;
}

} // namespace brumbix::host
