/*
 * Checks the file helpers: Base64, MD5, the in-place and copying cipher calls, path trimming and
 * the removal of empty folders. Tables of input and expected output carry the cases for the text
 * helpers, while the folder test builds a real tree in a temporary folder. The cipher results are
 * compared with the general XOR helper under the data key, so both have to follow the same key and
 * length rules.
 */
#include "framework/core/cipher/DataCipher.h"
#include "framework/core/cipher/Encryption.h"
#include "framework/core/file/Base64.h"
#include "framework/core/file/FileAPI.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace brumbix {
namespace {

using Utility::FileAPI;

// Each char becomes a byte from 0 to 255, so "\xff" gives 255 even where char is signed. A literal
// passed here ends at its first NUL.
std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

TEST(FileTest, Base64FollowsTheStandardAlphabetAndPadding) {
    // The first seven rows walk through the remainders of length by 3: one byte left over gives
    // two '=', two give one, none gives no padding. The last two rows bring in '/' and '+', the
    // two characters outside letters and digits.
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xff\xfe\xfd", "//79"},
        {"\xfb\xef", "++8="},
    };
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(Base64::Encode(Bytes(plain)), encoded);
        EXPECT_EQ(Base64::Decode(encoded), Bytes(plain)) << encoded;
    }
    // The decoder is strict: missing or surplus padding, a line break, the URL-safe '-' and data
    // after the padding all give an empty result instead of a partial one.
    for (const char* bad : {"Zg=", "Zg", "Z===", "====", "Zm9v\n", "Zm-v", "Zg==Zg==", "Zm8=Zm8=", "Z=g="}) {
        EXPECT_FALSE(Base64::Decode(bad).has_value()) << bad;
    }
}

TEST(FileTest, TextBase64FallsBackToItsInput) {
    EXPECT_EQ(FileAPI::EncodeBase64("Brumbix"), "QnJ1bWJpeA==");
    EXPECT_EQ(FileAPI::DecodeBase64("QnJ1bWJpeA=="), "Brumbix");
    // Text that is not Base64 comes back unchanged, so a caller can't tell from the result that
    // decoding failed.
    EXPECT_EQ(FileAPI::DecodeBase64("not base64!"), "not base64!");
}

TEST(FileTest, Md5IsTheStandardDigestInLowercaseHexAndIsRemembered) {
    const std::pair<const char*, const char*> vectors[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"https://example.com/a.png", "8c11d92f07c76baf29e49afd2301deb2"},
    };
    for (const auto& [text, digest] : vectors) {
        EXPECT_EQ(FileAPI::GetMD5WithString(text), digest);
        EXPECT_EQ(FileAPI::GetMD5WithBuffer(Bytes(text)), digest);
    }
    // The addresses are compared, not the texts: the second call has to return the remembered
    // string itself.
    EXPECT_EQ(&FileAPI::GetMD5WithString("abc"), &FileAPI::GetMD5WithString("abc"));
}

TEST(FileTest, EncryptWorksInPlaceAndDecryptOnACopy) {
    const std::vector<std::uint8_t> plain =
        Bytes("a saved record of the player, long enough to wrap the key twice over "
              "and then some more bytes beyond it");
    std::vector<std::uint8_t> data = plain;
    EXPECT_EQ(FileAPI::Encrypt(data).data(), data.data());
    EXPECT_EQ(data, Utility::Encryption::GetXorBytes(plain, DataCipher::Key()));
    const std::vector<std::uint8_t> enciphered = data;
    EXPECT_EQ(FileAPI::Decrypt(data), plain);
    EXPECT_EQ(data, enciphered);

    std::vector<std::uint8_t> big(2000, 0x5a);
    // XOR is symmetric, so "decrypting" plain filler gives the same bytes as encrypting it, which
    // the last check of this test relies on.
    const std::vector<std::uint8_t> quick = FileAPI::QuickDecrypt(big);
    EXPECT_EQ(big, std::vector<std::uint8_t>(2000, 0x5a));
    // 2000 bytes less the 512 enciphered ones leave 1488 untouched.
    EXPECT_EQ(std::vector<std::uint8_t>(quick.begin() + 512, quick.end()),
              std::vector<std::uint8_t>(1488, 0x5a));
    FileAPI::QuickEncrypt(big);
    EXPECT_EQ(big, quick);
}

TEST(FileTest, PathHelpers) {
    // Only the last dot starts an extension, so "y.tar.gz" keeps "y.tar", and a leading dot
    // belongs to the name. A slash at index 0 stays in the result, and a trailing slash leaves an
    // empty name.
    const std::pair<const char*, const char*> names[] = {
        {"Tables/Culture.txt", "Culture"},
        {"Config/assethash.json", "assethash"},
        {"Effect/Star", "Star"},
        {"Music.mp3", "Music"},
        {"a.b/c", "c"},
        {"plain", "plain"},
        {".hidden", ".hidden"},
        {"/root.txt", "/root"},
        {"x/y.tar.gz", "y.tar"},
        {"dir/", ""},
    };
    for (const auto& [path, name] : names) {
        EXPECT_EQ(FileAPI::GetFileNameWithoutExtension(path), name) << path;
    }
    // Here the last dot of the whole path counts, even one inside a folder name: "a.b/c" is cut to
    // "a".
    const std::pair<const char*, const char*> paths[] = {
        {"Prefab/UI/Main.prefab", "Prefab/UI/Main"}, {"a.b/c", "a"}, {".rc", ".rc"}, {"none", "none"}};
    for (const auto& [path, stem] : paths) {
        EXPECT_EQ(FileAPI::GetFilePathWithoutExtension(path), stem) << path;
    }
    EXPECT_EQ(FileAPI::GetRegularPath("a\\b\\c.txt"), "a/b/c.txt");
}

TEST(FileTest, RemoveEmptyDirectoryKeepsEveryBranchThatHoldsAFile) {
    test::TempFolder temp;
    namespace fs = std::filesystem;
    const fs::path root = temp.Path() / "cache";
    fs::create_directories(root / "a" / "b" / "c");
    fs::create_directories(root / "d");
    fs::create_directories(root / "e" / "f");
    std::ofstream(root / "e" / "f" / "kept.bin") << "x";

    // The result tells whether the root itself went. It is false because of the kept file, yet the
    // empty branches a and d are removed in the same call.
    EXPECT_FALSE(FileAPI::RemoveEmptyDirectory(root));
    EXPECT_FALSE(fs::exists(root / "a"));
    EXPECT_FALSE(fs::exists(root / "d"));
    EXPECT_TRUE(fs::exists(root / "e" / "f" / "kept.bin"));

    fs::remove(root / "e" / "f" / "kept.bin");
    EXPECT_TRUE(FileAPI::RemoveEmptyDirectory(root));
    EXPECT_FALSE(fs::exists(root));
    // A folder that no longer exists gives false and no exception, unlike an empty name.
    EXPECT_FALSE(FileAPI::RemoveEmptyDirectory(root));
    try {
        FileAPI::RemoveEmptyDirectory("");
        FAIL() << "an empty name was accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Directory name is invalid.");
    }
}

} // namespace
} // namespace brumbix
