#pragma once

#include "host/asset/Asset.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace brumbix::host {

// A reference to a system font by family; in content/ a ".font" file: {"family": "DejaVu Sans"}. The
// renderer opens File() at the sizes it needs.
class FontAsset final : public Asset {
public:
    FontAsset(std::string name, std::string family, std::filesystem::path file)
        : Asset(AssetKind::Font, std::move(name)), m_Family(std::move(family)), m_File(std::move(file)) {}

    const std::string& Family() const { return m_Family; }
    const std::filesystem::path& File() const { return m_File; }

    // Reads the family and finds its file among the system's fonts (the regular face when the family has
    // several); with `resolve` false only the family is read (the packer checks fonts it cannot see).
    [[nodiscard]] static AssetResult Decode(std::string name, std::span<const std::uint8_t> bytes,
                                            bool resolve = true);
    // The family named by a ".font" file's bytes; fails when it names none.
    [[nodiscard]] static Result<std::string> FamilyOf(std::span<const std::uint8_t> bytes);
    // The system font file of a family, empty when there is none.
    static std::filesystem::path FindSystemFont(std::string_view family);

private:
    std::string m_Family;
    std::filesystem::path m_File;
};

} // namespace brumbix::host
