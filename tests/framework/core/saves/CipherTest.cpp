/*
 * Checks the general XOR helpers with a key built here, then that the data cipher gives the same
 * bytes when it applies its own key through them. Each expected byte is worked out from its
 * position and the key length, not taken from stored output. The in-place form, the copying forms
 * and the quick forms must agree on that rule.
 */
#include "framework/core/cipher/DataCipher.h"
#include "framework/core/cipher/Encryption.h"

#include <gtest/gtest.h>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

namespace brumbix {
namespace {

using Utility::Encryption;

// Starting at 7, the values wrap to 0 at index 249.
std::vector<std::uint8_t> Sequence(std::size_t n) {
    std::vector<std::uint8_t> bytes(n);
    std::iota(bytes.begin(), bytes.end(), std::uint8_t{7});
    return bytes;
}

// The bytes run from 0x21 to 0x53. None is zero, so every enciphered byte differs from its plain
// one.
std::vector<std::uint8_t> Key51() {
    std::vector<std::uint8_t> key(51);
    for (std::size_t i = 0; i < key.size(); ++i) {
        key[i] = static_cast<std::uint8_t>(0x21 + i);
    }
    return key;
}

struct XorCase {
    std::size_t size;
    int length;
    std::size_t enciphered; // bytes from 0 on that change
};

TEST(CipherTest, EachByteTakesTheKeyByteAtItsPositionModuloTheKeyLength) {
    const std::vector<std::uint8_t> key = Key51();
    // A negative length means the whole buffer, 0 means nothing at all, and 60 over 40 bytes is
    // cut to 40. The 120-byte case needs the key to start over at bytes 51 and 102.
    const XorCase cases[] = {
        {10, -1, 10},
        {120, -1, 120},
        {0, -1, 0},
        {300, Encryption::QuickEncryptLength, 300},
        {2000, Encryption::QuickEncryptLength, 512},
        {40, 0, 0},
        {40, 60, 40},
    };
    for (const XorCase& c : cases) {
        const std::vector<std::uint8_t> plain = Sequence(c.size);
        std::vector<std::uint8_t> bytes = plain;
        const std::span<std::uint8_t> out = Encryption::GetSelfXorBytes(bytes, key, c.length);
        // The returned span must view the caller's own buffer, not a copy.
        EXPECT_EQ(out.data(), bytes.data());
        for (std::size_t i = 0; i < c.size; ++i) {
            const std::uint8_t expected = i < c.enciphered ? plain[i] ^ key[i % key.size()] : plain[i];
            ASSERT_EQ(bytes[i], expected) << "size " << c.size << " byte " << i;
        }
        Encryption::GetSelfXorBytes(bytes, key, c.length);
        EXPECT_EQ(bytes, plain) << "size " << c.size;
    }
}

TEST(CipherTest, CopyingFormsLeaveTheirInputAndQuickFormsStopAt512) {
    const std::vector<std::uint8_t> key = Key51();
    const std::vector<std::uint8_t> plain = Sequence(2000);
    const std::vector<std::uint8_t> copy = Encryption::GetQuickXorBytes(plain, key);
    EXPECT_EQ(plain, Sequence(2000));
    // Byte 511 is the last one changed. It takes key[1], as 511 mod 51 is 1, and since that is
    // 0x22 the byte must differ.
    EXPECT_NE(copy[511], plain[511]);
    EXPECT_EQ(copy[512], plain[512]);
    EXPECT_EQ(Encryption::GetXorBytes(Encryption::GetXorBytes(plain, key), key), plain);
}

TEST(CipherTest, AnEmptyKeyIsRefused) {
    std::vector<std::uint8_t> bytes = Sequence(4);
    try {
        Encryption::GetSelfXorBytes(bytes, {});
        FAIL() << "an empty key was accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Code length is invalid.");
    }
    // The key is checked even when there is no data to encipher.
    EXPECT_THROW(Encryption::GetXorBytes({}, {}), std::invalid_argument);
}

TEST(CipherTest, TheDataKeyIsTheOverrideWhenGivenElseThe51CharacterDefault) {
    const std::vector<std::uint8_t> fallback = DataCipher::ResolveKey(nullptr);
    ASSERT_EQ(fallback.size(), 51u);
    for (std::uint8_t b : fallback) {
        EXPECT_TRUE(b >= 0x20 && b < 0x7f);
    }
    EXPECT_EQ(DataCipher::ResolveKey(""), fallback);
    // The override is taken as raw UTF-8 bytes, so three characters with one accented letter give
    // four key bytes.
    EXPECT_EQ(DataCipher::ResolveKey("k\xC3\xA9y"), (std::vector<std::uint8_t>{'k', 0xC3, 0xA9, 'y'}));
}

TEST(CipherTest, DataCipherAppliesTheDataKeyOverTheWholeOrTheQuickLength) {
    const std::span<const std::uint8_t> key = DataCipher::Key();
    ASSERT_FALSE(key.empty());
    const std::vector<std::uint8_t> plain = Sequence(1000);
    std::vector<std::uint8_t> whole = plain;
    DataCipher::Apply(whole);
    // Comparing with the general helper proves that the data key starts at byte 0 and covers all
    // 1000 bytes.
    EXPECT_EQ(whole, Encryption::GetXorBytes(plain, key));
    std::vector<std::uint8_t> quick = plain;
    DataCipher::Apply(quick, DataCipher::QuickEncryptLength);
    EXPECT_EQ(quick, Encryption::GetQuickXorBytes(plain, key));
}

} // namespace
} // namespace brumbix
