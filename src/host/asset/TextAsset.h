/*
 * Holds an asset's content in one string and offers it either as text or as a view of its bytes.
 */
#pragma once

#include "host/asset/Asset.h"

#include <cstdint>
#include <span>
#include <string>

namespace brumbix::host {

// Text or raw bytes, kept as stored.
class TextAsset final : public Asset {
public:
    TextAsset(std::string name, std::string text)
        : Asset(AssetKind::Text, std::move(name)), m_Text(std::move(text)) {}

    const std::string& Text() const { return m_Text; }
    // The view points into m_Text without copying, so it must not outlive the asset.
    std::span<const std::uint8_t> Bytes() const {
        return {reinterpret_cast<const std::uint8_t*>(m_Text.data()), m_Text.size()};
    }

private:
    std::string m_Text;
};

} // namespace brumbix::host
