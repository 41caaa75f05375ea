/*
 * Reads files whole into memory and reports failures as results with the path in the message.
 * Regular files are read in one sized read, whether into bytes or text; sources without a usable
 * size are read block by block. ReadContentAsset builds on the sized read and, for a sprite atlas,
 * follows the texture name in its JSON to a second file and joins the two.
 */
#include "host/asset/ContentFiles.h"

#include "host/asset/PageFault.h"
#include "host/asset/SpriteAtlasAsset.h"

#include <fstream>
#include <system_error>

namespace brumbix::host {

namespace {

// One body for both byte vectors and strings. An empty file succeeds and gives an empty result.
template <class Bytes>
Result<Bytes> ReadWhole(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        return Fail("no file " + file.string());
    }
    // Opened at the end so that tellg gives the size at once.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) {
        return Fail("cannot open " + file.string());
    }
    const std::streamoff size = in.tellg();
    in.seekg(0);
    if (size < 0) {
        return Fail("cannot read " + file.string());
    }
    Bytes bytes;
    bytes.reserve(static_cast<std::size_t>(size));
    // The reserved storage is handed over before resize first writes to it; since reserve has
    // already made the room, resize does not move it.
    PrefaultPages(bytes.data(), bytes.capacity());
    bytes.resize(static_cast<std::size_t>(size));
    // A file that shrank since its size was taken reads short and fails here, instead of coming
    // back with a tail of zeros.
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        return Fail("cannot read " + file.string());
    }
    return bytes;
}

} // namespace

Result<std::vector<std::uint8_t>> ReadWholeFile(const std::filesystem::path& file) {
    return ReadWhole<std::vector<std::uint8_t>>(file);
}

Result<std::string> ReadWholeTextFile(const std::filesystem::path& file) {
    return ReadWhole<std::string>(file);
}

Result<std::string> ReadInBlocks(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return Fail("cannot open " + file.string());
    }
    std::string text;
    char block[4096];
    // The last, partial block makes read fail although bytes arrived, hence the gcount test: 5000
    // bytes come as 4096, then 904, then a read of none ends the loop.
    while (in.read(block, sizeof(block)) || in.gcount() > 0) {
        text.append(block, static_cast<std::size_t>(in.gcount()));
    }
    // Reaching the end also sets the fail bit, so only the bad bit counts as an error.
    if (in.bad()) {
        return Fail("cannot read " + file.string());
    }
    return text;
}

Result<std::vector<std::uint8_t>> ReadContentAsset(const std::filesystem::path& file, AssetKind kind) {
    Result<std::vector<std::uint8_t>> bytes = ReadWholeFile(file);
    if (!bytes || kind != AssetKind::SpriteAtlas) {
        return bytes;
    }
    Result<std::string> textureFile = SpriteAtlasAsset::TextureFileOf(bytes.value());
    if (!textureFile) {
        return Fail(textureFile.error());
    }
    // The texture name is taken relative to the folder of the atlas.
    Result<std::vector<std::uint8_t>> png = ReadWholeFile(file.parent_path() / textureFile.value());
    if (!png) {
        return png;
    }
    return SpriteAtlasAsset::MakeBlob(bytes.value(), png.value());
}

} // namespace brumbix::host
