/*
 * Checks the XOR cipher for data files: where the key comes from, how many bytes are changed, and
 * which calls work in place or on a copy. The cipher is its own inverse, so the tests apply it
 * twice to get the plain bytes back.
 */
#include "framework/core/cipher/DataCipher.h"

#include "framework/core/base/GameException.h"

#include <gtest/gtest.h>
#include <numeric>

namespace brumbix {
namespace {

// Values wrap after 255, so byte 256 is 0 again; neighbouring bytes still differ, which exposes a
// shift.
std::vector<std::uint8_t> Counting(std::size_t n) {
    std::vector<std::uint8_t> bytes(n);
    std::iota(bytes.begin(), bytes.end(), std::uint8_t{0});
    return bytes;
}

TEST(DataCipherTest, TheKeyIsASettingWithTheBuildsDefault) {
    const auto fallback = DataCipher::KeyFromSetting(nullptr);
    EXPECT_EQ(fallback.size(), 51u);
    for (std::uint8_t c : fallback) {
        EXPECT_TRUE(c >= 0x21 && c <= 0x7E) << int(c);
    }
    // An empty setting counts as no setting and yields the default, not an empty key.
    EXPECT_EQ(DataCipher::KeyFromSetting(""), fallback);
    EXPECT_EQ(DataCipher::KeyFromSetting("abc"), (std::vector<std::uint8_t>{'a', 'b', 'c'}));
    const auto key = DataCipher::Key();
    EXPECT_FALSE(key.empty());
}

struct XorCase {
    std::size_t size;
    std::ptrdiff_t length;
    std::size_t changed; // leading bytes that must change
};

TEST(DataCipherTest, XorCoversTheGivenLengthAndWrapsTheKey) {
    const std::vector<std::uint8_t> key = DataCipher::KeyFromSetting(nullptr);
    // A length of -1 covers the whole buffer, and a length beyond the end stops at the end. The
    // 120-byte case runs past the 51-byte key twice: bytes 51 and 102 both take key[0] again.
    const std::vector<XorCase> cases = {{10, -1, 10},
                                        {120, -1, 120},
                                        {300, DataCipher::kQuickEncryptLength, 300},
                                        {2000, DataCipher::kQuickEncryptLength, 512},
                                        {0, -1, 0},
                                        {8, 3, 3}};
    for (const XorCase& c : cases) {
        const auto plain = Counting(c.size);
        auto bytes = plain;
        DataCipher::XorInPlace(bytes, key, c.length);
        for (std::size_t i = 0; i < c.size; ++i) {
            const std::uint8_t expected = i < c.changed ? plain[i] ^ key[i % key.size()] : plain[i];
            ASSERT_EQ(bytes[i], expected) << "size " << c.size << " at " << i;
        }
        DataCipher::XorInPlace(bytes, key, c.length);
        EXPECT_EQ(bytes, plain) << "size " << c.size;
    }
}

TEST(DataCipherTest, EncryptWorksInPlaceAndDecryptOnACopy) {
    const auto plain = Counting(600);
    auto data = plain;
    DataCipher::Encrypt(data);
    EXPECT_NE(data, plain);
    const auto copy = data;
    EXPECT_EQ(DataCipher::Decrypt(data), plain);
    EXPECT_EQ(data, copy);

    auto quick = plain;
    DataCipher::QuickEncrypt(quick);
    // Of the 600 bytes, the last 88 lie beyond the quick length and must stay plain.
    EXPECT_TRUE(std::equal(quick.begin() + 512, quick.end(), plain.begin() + 512));
    EXPECT_EQ(DataCipher::QuickDecrypt(quick), plain);
}

TEST(DataCipherTest, AnEmptyCodeIsRefused) {
    std::vector<std::uint8_t> bytes = {1, 2};
    EXPECT_THROW(
        {
            try {
                // The inner handler checks the message, then rethrows so that EXPECT_THROW can
                // check the type.
                DataCipher::XorInPlace(bytes, {});
            } catch (const GameException& e) {
                EXPECT_STREQ(e.what(), "Code length is invalid.");
                throw;
            }
        },
        GameException);
}

} // namespace
} // namespace brumbix
