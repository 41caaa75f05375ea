/*
 * Checks the XOR cipher for packet bodies, from the raw routine up to the key texts it is fed
 * with. Two texts are validated and stored, a working key is built from them, and bodies are then
 * enciphered and deciphered with that key. The stored texts and the working key are shared state
 * of Crypt, so the order of calls inside the second test matters. The last test covers loading the
 * texts from a file, with an environment variable taking precedence.
 */
#include "framework/services/tcp/Crypt.h"
#include "framework/services/tcp/TcpKeySettings.h"
#include "support/TempFolder.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace brumbix::tcp {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Test texts only; the program's own come from its configuration.
constexpr const char* kProtocolKey = "abcdefghijklmnopqr";
constexpr const char* kKeySource = "0123456789ABCDEF";

TEST(TcpCryptTest, CryptDataStartsAtKeyCharacterTwoAndWrapsAtTheKeyLength) {
    std::array<char, Crypt::KEY_MAX_LENGTH> key{};
    for (int i = 0; i < Crypt::KEY_MAX_LENGTH; ++i) {
        // Character i holds i + 1, so a wrong key position shows up as a wrong value. The data is
        // all zeros, and XOR then leaves the key characters themselves: 3 bytes with length 32
        // become 3, 4, 5.
        key[static_cast<std::size_t>(i)] = static_cast<char>(i + 1);
    }
    struct Case {
        int dataLength;
        int keyLength;
        Bytes used; // key characters met by byte 0, 1, ...
    };
    Bytes wrapped;
    for (int k = 2; k < 32; ++k) {
        wrapped.push_back(static_cast<std::uint8_t>(k));
    }
    wrapped.push_back(0);
    wrapped.push_back(1);
    // Byte j meets key character (j + 2) % keyLength: with length 3, four bytes meet 2, 0, 1, 2.
    // With length 0 each byte meets character 0.
    const Case cases[] = {
        {3, 32, {2, 3, 4}},
        {32, 32, wrapped},
        {4, 3, {2, 0, 1, 2}},
        {3, 0, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        Bytes data(static_cast<std::size_t>(c.dataLength), 0);
        EXPECT_EQ(Crypt::CryptData(data, c.dataLength, key, c.keyLength), 0);
        Bytes expected;
        for (const std::uint8_t k : c.used) {
            expected.push_back(static_cast<std::uint8_t>(key[k]));
        }
        EXPECT_EQ(data, expected) << c.dataLength << "/" << c.keyLength;
        // XOR with the same key is its own inverse, so a second pass must bring the zeros back.
        EXPECT_EQ(Crypt::CryptData(data, c.dataLength, key, c.keyLength), 0);
        EXPECT_EQ(data, Bytes(static_cast<std::size_t>(c.dataLength), 0));
    }
    Bytes none;
    EXPECT_EQ(Crypt::CryptData(none, 0, key, 32), -1);
    EXPECT_EQ(Crypt::CryptData(none, 0, std::span<const char>(), 0), -1);
}

TEST(TcpCryptTest, TheWorkingKeyIsBuiltFromTheTwoTextsAndRoundTrips) {
    const Bytes body{'h', 'e', 'l', 'l', 'o', 0, 255, 7};
    Bytes data = body;
    // A length of 0 returns 0, while a real length returns 1 even when there is no key yet. These
    // checks need a process in which the key has not been built before.
    EXPECT_EQ(Crypt::crypt_make(data, 0, 1, true), 0);
    EXPECT_EQ(data, body);
    // Before the key is built a body goes out unchanged.
    EXPECT_EQ(Crypt::WorkingKeyLength(), 0);
    EXPECT_EQ(Crypt::crypt_make(data, static_cast<int>(data.size()), 1, true), 1);
    EXPECT_EQ(data, body);

    struct Bad {
        std::string protocolKey;
        std::string keySource;
    };
    // The protocol key must have exactly 18 characters, so 17 and 19 are refused. A control
    // character in the key source is refused although the count of 16 is right.
    const Bad bad[] = {
        {"abcdefghijklmnopq", kKeySource},
        {"abcdefghijklmnopqrs", kKeySource},
        {kProtocolKey, "0123456789ABCDE\x01"},
        {kProtocolKey, ""},
    };
    for (const Bad& b : bad) {
        const host::Result<void> set = Crypt::SetKeyTexts(b.protocolKey, b.keySource);
        EXPECT_FALSE(set);
        EXPECT_FALSE(set.error().empty());
        // The message must not contain the key text, so that printing it does not reveal the key.
        EXPECT_EQ(set.error().find(b.protocolKey), std::string::npos);
    }
    ASSERT_TRUE(Crypt::SetKeyTexts(kProtocolKey, kKeySource));

    std::array<char, 8> shortKey{'k', 'k', 'k', 'k', 'k', 'k', 'k', 'k'};
    // The 16 source characters do not fit in a key of 8, so the call fails and must leave the
    // buffer as it was.
    EXPECT_EQ(Crypt::CryptProtocolKey(shortKey, 8, std::string_view(kKeySource), 16), -1);
    EXPECT_EQ(std::string(shortKey.begin(), shortKey.end()), "kkkkkkkk");

    Crypt::initData();
    EXPECT_EQ(Crypt::WorkingKeyLength(), 32);
    // key[i] = source[i] ^ protocol[(i + 1) % 18] for the first 16, then zeros; bytes start at key[2].
    std::array<std::uint8_t, 32> key{};
    for (int i = 0; i < 16; ++i) {
        // i + 1 runs from 1 to 16, so the remainder never wraps here and protocol character 0 is
        // not used.
        key[static_cast<std::size_t>(i)] =
            static_cast<std::uint8_t>(kKeySource[i] ^ kProtocolKey[(i + 1) % 18]);
    }
    // Forty bytes go once round the 32-byte key and beyond. Bytes 14 to 29 meet its zero half and
    // stay 0, byte 30 meets key[0] and byte 32 is back at key[2]. The index 5 has no part in the
    // expected bytes.
    Bytes zeros(40, 0);
    Crypt::crypt_make(zeros, 40, 5, true);
    for (std::size_t j = 0; j < zeros.size(); ++j) {
        EXPECT_EQ(zeros[j], key[(j + 2) % 32]) << j;
    }

    data = body;
    Crypt::crypt_make(data, static_cast<int>(data.size()), 6, true);
    EXPECT_NE(data, body);
    Crypt::crypt_make(data, static_cast<int>(data.size()), 6, false);
    EXPECT_EQ(data, body);
}

TEST(TcpCryptTest, KeyTextsComeFromTheConfigurationFileOrTheEnvironment) {
    test::TempFolder folder;
    const auto file = TcpKeyFile(folder.Path());
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream is destroyed at the end of the statement, which writes the text out
    // before the file is loaded.
    std::ofstream(file) << R"({"ProtocolKey": "abcdefghijklmnopqr", "KeySource": "0123456789ABCDEF"})";
    auto texts = LoadTcpKeyTexts(file);
    ASSERT_TRUE(texts) << texts.error();
    EXPECT_EQ(texts.value().protocolKey, kProtocolKey);
    EXPECT_EQ(texts.value().keySource, kKeySource);

    ::setenv("BRUMBIX_TCP_KEY_SOURCE", "FEDCBA9876543210", 1);
    // The variable wins over the value in the file. It is unset right after the load, before an
    // assertion can leave the test with it still set.
    texts = LoadTcpKeyTexts(file);
    ::unsetenv("BRUMBIX_TCP_KEY_SOURCE");
    ASSERT_TRUE(texts);
    EXPECT_EQ(texts.value().keySource, "FEDCBA9876543210");

    std::ofstream(file) << "not json";
    EXPECT_FALSE(LoadTcpKeyTexts(file));
    EXPECT_FALSE(LoadTcpKeyTexts(folder.Path() / "none.json"));

    // The texts that ship with the game are well formed.
    const char* source = std::getenv("BRUMBIX_SOURCE_DIR");
    // The environment of the test run must name the source folder. Without it the test stops here,
    // before a null pointer reaches the path constructor.
    ASSERT_NE(source, nullptr);
    texts = LoadTcpKeyTexts(TcpKeyFile(std::filesystem::path(source) / "content"));
    ASSERT_TRUE(texts) << texts.error();
    const host::Result<void> set = Crypt::SetKeyTexts(texts.value().protocolKey, texts.value().keySource);
    EXPECT_TRUE(set) << set.error();
}

} // namespace
} // namespace brumbix::tcp
