#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace brumbix::Utility {

// The data cipher bound to the data key, digests, Base64 of text and path helpers.
class FileAPI final {
public:
    FileAPI() = delete;

    // Whole length, in place.
    static std::span<std::uint8_t> Encrypt(std::span<std::uint8_t> data);
    // Whole length, on a copy.
    static std::vector<std::uint8_t> Decrypt(std::span<const std::uint8_t> data);
    // First 512 bytes only, in place.
    static std::span<std::uint8_t> QuickEncrypt(std::span<std::uint8_t> data);
    // First 512 bytes only, on a copy.
    static std::vector<std::uint8_t> QuickDecrypt(std::span<const std::uint8_t> data);

    // MD5 of the text's UTF-8 bytes as 32 lowercase hex digits; remembered for the life of the program.
    static const std::string& GetMD5WithString(std::string_view data);
    static std::string GetMD5WithBuffer(std::span<const std::uint8_t> data);

    // Base64 of the text's bytes.
    static std::string EncodeBase64(std::string_view value);
    // The decoded text, or `base64` itself when it is not Base64.
    static std::string DecodeBase64(std::string_view base64);

    // Backslashes turned into forward slashes.
    static std::string GetRegularPath(std::string_view path);
    // Deletes the folder when it holds nothing but folders that can be deleted the same way. An empty
    // name fails with "Directory name is invalid."; any other error answers false.
    static bool RemoveEmptyDirectory(const std::filesystem::path& directoryName);
    // "Tables/Culture.txt" gives "Culture"; "a.b/c" gives "c".
    static std::string GetFileNameWithoutExtension(std::string_view fileName);
    // Everything before the last "."; a name without one (or with one only in front) is kept.
    static std::string GetFilePathWithoutExtension(std::string_view fileName);

private:
    static std::unordered_map<std::string, std::string>& Md5Map();
};

} // namespace brumbix::Utility
