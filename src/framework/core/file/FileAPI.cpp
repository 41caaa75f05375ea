/*
 * Gathers helpers for file data and names. The cipher calls pass DataCipher's key to Encryption,
 * the digest calls share Md5Hex, and the Base64 calls convert between text and the byte form that
 * Base64 works on. The path helpers work on the text alone, except RemoveEmptyDirectory, which
 * changes the disk. The one state kept between calls is the digest map behind GetMD5WithString.
 */
#include "framework/core/file/FileAPI.h"

#include "framework/core/cipher/DataCipher.h"
#include "framework/core/cipher/Encryption.h"
#include "framework/core/file/Base64.h"

#include <openssl/evp.h>
#include <stdexcept>
#include <system_error>

namespace brumbix::Utility {
namespace {

// Writes the high four bits of each byte first, so the byte 0xA7 becomes "a7". Throws when the
// library refuses the digest, as it can where MD5 is disabled.
std::string Md5Hex(const void* data, std::size_t size) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(data, size, digest, &length, EVP_md5(), nullptr) != 1) {
        throw std::runtime_error("MD5 is not available.");
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        out += kHex[digest[i] >> 4];
        out += kHex[digest[i] & 15];
    }
    return out;
}

std::span<const std::uint8_t> BytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

} // namespace

std::span<std::uint8_t> FileAPI::Encrypt(std::span<std::uint8_t> data) {
    return Encryption::GetSelfXorBytes(data, DataCipher::Key(), -1);
}

// Must use the same key and last argument as Encrypt, or the bytes do not come back.
std::vector<std::uint8_t> FileAPI::Decrypt(std::span<const std::uint8_t> data) {
    return Encryption::GetXorBytes(data, DataCipher::Key(), -1);
}

std::span<std::uint8_t> FileAPI::QuickEncrypt(std::span<std::uint8_t> data) {
    return Encryption::GetQuickSelfXorBytes(data, DataCipher::Key());
}

std::vector<std::uint8_t> FileAPI::QuickDecrypt(std::span<const std::uint8_t> data) {
    return Encryption::GetQuickXorBytes(data, DataCipher::Key());
}

std::unordered_map<std::string, std::string>& FileAPI::Md5Map() {
    static std::unordered_map<std::string, std::string> map;
    return map;
}

// Returns a reference into the map. It stays valid as the map grows, because unordered_map does
// not move its elements on a rehash and nothing here erases one. Each distinct text adds an entry,
// so large or one-off data suits GetMD5WithBuffer, which stores nothing.
const std::string& FileAPI::GetMD5WithString(std::string_view data) {
    auto& map = Md5Map();
    std::string key(data);
    auto it = map.find(key);
    if (it == map.end()) {
        std::string digest = Md5Hex(data.data(), data.size());
        it = map.emplace(std::move(key), std::move(digest)).first;
    }
    return it->second;
}

std::string FileAPI::GetMD5WithBuffer(std::span<const std::uint8_t> data) {
    return Md5Hex(data.data(), data.size());
}

std::string FileAPI::EncodeBase64(std::string_view value) {
    return Base64::Encode(BytesOf(value));
}

// "QUJD" gives "ABC", while "abc" comes back unchanged because its length is not a multiple of 4.
// The caller is not told which case occurred.
std::string FileAPI::DecodeBase64(std::string_view base64) {
    const std::optional<std::vector<std::uint8_t>> bytes = Base64::Decode(base64);
    if (!bytes) {
        return std::string(base64);
    }
    return std::string(bytes->begin(), bytes->end());
}

std::string FileAPI::GetRegularPath(std::string_view path) {
    std::string out(path);
    for (char& c : out) {
        if (c == '\\') {
            c = '/';
        }
    }
    return out;
}

bool FileAPI::RemoveEmptyDirectory(const std::filesystem::path& directoryName) {
    namespace fs = std::filesystem;
    if (directoryName.empty()) {
        throw std::invalid_argument("Directory name is invalid.");
    }
    std::error_code ec;
    // A link is never followed: it counts as a file and keeps its folder.
    if (!fs::is_directory(fs::symlink_status(directoryName, ec))) {
        return false;
    }
    // Subfolders are collected first, so nothing is deleted while the iterator is still walking
    // the folder.
    std::vector<fs::path> folders;
    for (fs::directory_iterator it(directoryName, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_directory(ec) && !it->is_symlink(ec)) {
            folders.push_back(it->path());
        }
    }
    if (ec) {
        return false;
    }
    bool allRemoved = true;
    for (const fs::path& folder : folders) {
        // The call stands left of && so that the remaining subfolders are still tried after one
        // fails. With an empty B and a C holding a file, B is deleted, C and the parent stay, and
        // the answer is false.
        allRemoved = RemoveEmptyDirectory(folder) && allRemoved;
    }
    if (!allRemoved || !fs::is_empty(directoryName, ec) || ec) {
        return false;
    }
    return fs::remove(directoryName, ec) && !ec;
}

// Only '/' separates folders, so pass backslash paths through GetRegularPath first. A slash at
// position 0 does not count: "/abc.txt" gives "/abc". A dot before the last counted slash belongs
// to a folder and is ignored.
std::string FileAPI::GetFileNameWithoutExtension(std::string_view fileName) {
    const std::size_t slash = fileName.rfind('/');
    const bool slashCounts = slash != std::string_view::npos && slash > 0;
    const std::size_t start = slashCounts ? slash + 1 : 0;
    const std::size_t dot = fileName.rfind('.');
    const bool dotCounts = dot != std::string_view::npos && dot > 0 && dot >= start;
    if (!slashCounts && !dotCounts) {
        return std::string(fileName);
    }
    const std::size_t end = dotCounts ? dot : fileName.size();
    return std::string(fileName.substr(start, end - start));
}

// Folders stay in the result: "Tables/Culture.txt" gives "Tables/Culture".
std::string FileAPI::GetFilePathWithoutExtension(std::string_view fileName) {
    const std::size_t dot = fileName.rfind('.');
    if (dot == std::string_view::npos || dot == 0) {
        return std::string(fileName);
    }
    return std::string(fileName.substr(0, dot));
}

} // namespace brumbix::Utility
