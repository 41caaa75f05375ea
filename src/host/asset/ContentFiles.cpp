#include "host/asset/ContentFiles.h"

#include "host/asset/SpriteAtlasAsset.h"

#include <fstream>
#include <system_error>

namespace brumbix::host {

bool ReadWholeFile(const std::filesystem::path& file, std::vector<std::uint8_t>& bytes, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        error = "no file " + file.string();
        return false;
    }
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) {
        error = "cannot open " + file.string();
        return false;
    }
    const std::streamoff size = in.tellg();
    in.seekg(0);
    bytes.resize(size > 0 ? static_cast<std::size_t>(size) : 0);
    if (size < 0 ||
        !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        bytes.clear();
        error = "cannot read " + file.string();
        return false;
    }
    return true;
}

bool ReadContentAsset(const std::filesystem::path& file, AssetKind kind, std::vector<std::uint8_t>& bytes,
                      std::string& error) {
    if (!ReadWholeFile(file, bytes, error)) {
        return false;
    }
    if (kind != AssetKind::SpriteAtlas) {
        return true;
    }
    const std::string textureFile = SpriteAtlasAsset::TextureFileOf(bytes, error);
    if (textureFile.empty()) {
        return false;
    }
    std::vector<std::uint8_t> png;
    if (!ReadWholeFile(file.parent_path() / textureFile, png, error)) {
        return false;
    }
    bytes = SpriteAtlasAsset::MakeBlob(bytes, png);
    return true;
}

} // namespace brumbix::host
