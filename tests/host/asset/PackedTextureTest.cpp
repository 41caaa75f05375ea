/*
 * Packs decoded pictures with PackTexture, reads them back through TextureAsset::Decode and
 * compares them pixel by pixel with the PNG they came from. The PNGs are written either by
 * SDL_image or by hand, chunk by chunk, for the forms it cannot save. Further tests damage packed
 * bytes and check the reason given, and the last ones check that AtlasFolder reads a .texture file
 * in place of the PNG beside it and falls back to the PNG when the .texture file is refused.
 */
#include "host/asset/PackedTexture.h"

#include "host/asset/AssetTestBytes.h"
#include "host/asset/TextureAsset.h"
#include "host/ui/AtlasFolder.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <SDL_image.h>
#include <array>
#include <gtest/gtest.h>

namespace brumbix::host {
namespace {

// PNG forms SDL's saver cannot write (grey, grey with alpha, 16 bits): the chunks by hand, the pixels in
// stored deflate blocks.
std::uint32_t Crc(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0xFFFFFFFFu) {
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k) {
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    // Returned without the final inversion of a PNG CRC, which Chunk applies itself.
    return crc;
}

// Highest byte first, as PNG chunks and the zlib checksum need it: 300 becomes 00 00 01 2C.
void PutBig32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int i = 3; i >= 0; --i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

void Chunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
    PutBig32(out, static_cast<std::uint32_t>(data.size()));
    // Taken after the length was written, because the CRC covers the type and the data but not the
    // length, and the length counts the data alone.
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    PutBig32(out, Crc(out.data() + start, out.size() - start) ^ 0xFFFFFFFFu);
}

std::vector<std::uint8_t> HandMadePng(int width, int height, std::uint8_t colorType, std::uint8_t depth) {
    // Colour type 0 is grey, 4 grey with alpha and 2 RGB; anything else is treated as RGBA.
    const int channels = colorType == 0 ? 1 : colorType == 4 ? 2 : colorType == 2 ? 3 : 4;
    // Meant for depths of 8 or 16 bits, where a row fills whole bytes: 6 RGBA pixels of 16 bits
    // take 6 * 4 * 16 / 8 = 48.
    const std::size_t rowBytes = static_cast<std::size_t>(width * channels * depth / 8);
    std::vector<std::uint8_t> raw;
    for (int y = 0; y < height; ++y) {
        raw.push_back(0); // no filter
        for (std::size_t i = 0; i < rowBytes; ++i) {
            // Neighbouring bytes and rows get different values (row 0 starts 7, 36 and row 1
            // starts 138), so a shifted or swapped row shows in the comparison.
            raw.push_back(static_cast<std::uint8_t>((y * 131 + static_cast<int>(i) * 29 + 7) & 0xFF));
        }
    }
    std::vector<std::uint8_t> zlib = {0x78, 0x01};
    // A stored block holds at most 65535 bytes. The 300x80 RGB picture has 80 rows of 1 + 900
    // bytes, 72080 in total, and so needs blocks of 65535 and 6545. The `at == 0` part writes one
    // block even for no data, as a deflate stream needs a final block.
    for (std::size_t at = 0; at < raw.size() || at == 0; at += 65535) {
        const std::size_t length = std::min<std::size_t>(65535, raw.size() - at);
        // The lowest bit marks the final block, and the zero type bits above it say that the bytes
        // are stored uncompressed.
        zlib.push_back(at + length >= raw.size() ? 1 : 0);
        // The length goes lowest byte first, followed by its complement, which a decoder checks:
        // 6545 is 0x1991 and gives 91 19 6E E6.
        zlib.push_back(static_cast<std::uint8_t>(length));
        zlib.push_back(static_cast<std::uint8_t>(length >> 8));
        zlib.push_back(static_cast<std::uint8_t>(~length));
        zlib.push_back(static_cast<std::uint8_t>(~length >> 8));
        zlib.insert(zlib.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
                    raw.begin() + static_cast<std::ptrdiff_t>(at + length));
    }
    // Adler-32, the checksum that ends a zlib stream. It runs over the raw bytes, filter bytes
    // included, and not over the block headers.
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (std::uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    PutBig32(zlib, (b << 16) | a);
    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    PutBig32(header, static_cast<std::uint32_t>(width));
    PutBig32(header, static_cast<std::uint32_t>(height));
    // The three zeros stand for deflate compression, the standard filter method and no
    // interlacing.
    header.insert(header.end(), {depth, colorType, 0, 0, 0});
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", zlib);
    Chunk(png, "IEND", {});
    return png;
}

// A surface of that format with every pixel different, saved by SDL's PNG writer.
std::vector<std::uint8_t> SavedPng(int width, int height, std::uint32_t format) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format);
    // An indexed surface needs a palette of its own for the test to mean anything. Red equals the
    // index, so no two entries are the same colour and a wrong index shows as a wrong pixel.
    if (SDL_ISPIXELFORMAT_INDEXED(format)) {
        std::array<SDL_Color, 256> colors{};
        for (int i = 0; i < 256; ++i) {
            colors[static_cast<std::size_t>(i)] = {static_cast<std::uint8_t>(i),
                                                   static_cast<std::uint8_t>(255 - i),
                                                   static_cast<std::uint8_t>(i * 7), 255};
        }
        SDL_SetPaletteColors(surface->format->palette, colors.data(), 0, 256);
    }
    auto* bytes = static_cast<std::uint8_t*>(surface->pixels);
    for (int y = 0; y < height; ++y) {
        // Goes over the pitch rather than the pixels' own bytes, so row padding is filled too: 7
        // RGB pixels take 21 bytes in a row of 24. The padding is not part of the saved picture.
        for (int x = 0; x < surface->pitch; ++x) {
            bytes[y * surface->pitch + x] = static_cast<std::uint8_t>((x * 37 + y * 101 + 3) & 0xFF);
        }
    }
    std::vector<std::uint8_t> buffer(64 * 1024 + static_cast<std::size_t>(width * height * 4));
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    EXPECT_EQ(IMG_SavePNG_RW(surface, rw, 0), 0) << IMG_GetError();
    // Trims the buffer to what was written; the position has to be read before the stream is
    // closed.
    buffer.resize(static_cast<std::size_t>(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    SDL_FreeSurface(surface);
    return buffer;
}

// Takes PNG and packed bytes alike, as TextureAsset::Decode tells them apart. A failure is
// recorded here, and callers that go on to use the pointer check it for null.
std::shared_ptr<const TextureAsset> DecodeTexture(std::span<const std::uint8_t> bytes) {
    const AssetResult result = TextureAsset::Decode("T", bytes);
    EXPECT_TRUE(result) << result.error();
    return LoadedAs<const TextureAsset>(result);
}

// The sizes are asserted first so that PixelAt stays in range. A failed ASSERT leaves only this
// helper: the first differing pixel ends the comparison, while the calling test goes on.
void ExpectSamePixels(const TextureAsset& expected, const TextureAsset& actual) {
    ASSERT_EQ(actual.Width(), expected.Width());
    ASSERT_EQ(actual.Height(), expected.Height());
    for (int y = 0; y < expected.Height(); ++y) {
        for (int x = 0; x < expected.Width(); ++x) {
            ASSERT_EQ(actual.PixelAt(x, y), expected.PixelAt(x, y)) << "at " << x << ", " << y;
        }
    }
}

TEST(PackedTextureTest, UnpacksToThePixelsOfThePngDecode) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> png;
    };
    const std::vector<Case> cases = {
        {"RGBA 1x1", SavedPng(1, 1, SDL_PIXELFORMAT_ABGR8888)},
        {"RGBA 17x9", SavedPng(17, 9, SDL_PIXELFORMAT_ABGR8888)},
        {"ARGB 33x65", SavedPng(33, 65, SDL_PIXELFORMAT_ARGB8888)},
        {"RGB 7x13", SavedPng(7, 13, SDL_PIXELFORMAT_RGB24)},
        {"palette 5x3", SavedPng(5, 3, SDL_PIXELFORMAT_INDEX8)},
        {"grey 9x5", HandMadePng(9, 5, 0, 8)},
        {"grey and alpha 3x11", HandMadePng(3, 11, 4, 8)},
        {"RGBA 16-bit 6x2", HandMadePng(6, 2, 6, 16)},
        {"RGB 300x80, two stored blocks", HandMadePng(300, 80, 2, 8)},
    };
    for (const Case& c : cases) {
        // Adds the case name to failures reported inside the helpers, which do not know which
        // picture they compare.
        SCOPED_TRACE(c.name);
        const auto fromPng = DecodeTexture(c.png);
        ASSERT_NE(fromPng, nullptr);
        const Result<std::vector<std::uint8_t>> packed = PackTexture(fromPng->Surface());
        ASSERT_TRUE(packed) << packed.error();
        EXPECT_TRUE(IsPackedTexture(packed.value()));
        const auto unpacked = DecodeTexture(packed.value());
        ASSERT_NE(unpacked, nullptr);
        // Whatever form the PNG had, the unpacked surface has to be ARGB8888.
        EXPECT_EQ(unpacked->Surface()->format->format, SDL_PIXELFORMAT_ARGB8888);
        ExpectSamePixels(*fromPng, *unpacked);
        // Packing the loader's own surface (of the PNG's format) converts it the same way.
        SDL_Surface* loaded =
            IMG_Load_RW(SDL_RWFromConstMem(c.png.data(), static_cast<int>(c.png.size())), 1);
        ASSERT_NE(loaded, nullptr);
        const Result<std::vector<std::uint8_t>> again = PackTexture(loaded);
        // Freed before the assertion, because a failing ASSERT returns from the test at once and
        // would skip it.
        SDL_FreeSurface(loaded);
        ASSERT_TRUE(again) << again.error();
        ExpectSamePixels(*fromPng, *DecodeTexture(again.value()));
    }
}

std::vector<std::uint8_t> Packed(int width, int height) {
    const auto png = DecodeTexture(test::MakePng(width, height, 0xFF336699u, 0x80FF0000u));
    return PackTexture(png->Surface()).value();
}

TEST(PackedTextureTest, DamagedBytesAreRefusedWithAReason) {
    const std::vector<std::uint8_t> good = Packed(64, 32);
    // Each case gets its own changed copy, and `good` stays as it was for the next one.
    auto with = [&good](auto change) {
        std::vector<std::uint8_t> bytes = good;
        change(bytes);
        return bytes;
    };
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* reason;
    };
    // The cases fix these header offsets: version at 4, pixel form at 6, width at 8 and height at
    // 12, lowest byte first. Setting byte 13 to 0x40 adds 16384 to the height of 32, hence
    // 64x16416. Width 63 and the flipped byte leave a header that is plausible in itself, so they
    // have to be caught by comparing it with the pixel data or by checking that data.
    const std::vector<Case> cases = {
        {"header cut short", std::vector<std::uint8_t>(good.begin(), good.begin() + 12), "truncated"},
        {"pixels cut short", std::vector<std::uint8_t>(good.begin(), good.end() - 1), "truncated"},
        {"bytes after the pixels", with([](auto& b) { b.push_back(0); }), "truncated"},
        {"a later version", with([](auto& b) { b[4] = 2; }), "version 2"},
        {"an unknown pixel form", with([](auto& b) { b[6] = 9; }), "pixel form"},
        {"no width", with([](auto& b) { b[8] = b[9] = b[10] = b[11] = 0; }), "claims 0x32"},
        {"a side beyond any renderer", with([](auto& b) { b[13] = 0x40; }), "claims 64x16416"},
        {"width that disagrees with the pixels", with([](auto& b) { b[8] = 63; }), "damaged"},
        {"a flipped pixel byte", with([](auto& b) { b[b.size() - 6] ^= 0x55; }), "damaged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AssetResult result = TextureAsset::Decode("T", c.bytes);
        ASSERT_FALSE(result);
        EXPECT_NE(result.error().find(c.reason), std::string::npos) << result.error();
    }
}

// Provides an atlas "UI" and a single image "Back", both as blue PNGs. The red packed texture is
// only kept in memory: each test writes it, whole or cut, under the .texture names before it makes
// its AtlasFolder.
class AtlasFolderPackedTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The PNG is blue and the packed texture red, so a sprite's pixel says which was read.
        test::WriteFileBytes(Folder() / "UI.png", test::MakePng(8, 4, 0xFF0000FFu, 0xFF0000FFu));
        test::WriteFileText(Folder() / "UI.spriteatlas",
                            R"({"texture": "UI.png", "sprites": {"dot": {"x": 1, "y": 1, "w": 2, "h": 2}}})");
        test::WriteFileBytes(Folder() / "Back.png", test::MakePng(8, 4, 0xFF0000FFu, 0xFF0000FFu));
        const auto red = DecodeTexture(test::MakePng(8, 4, 0xFFFF0000u, 0xFFFF0000u));
        m_Red = PackTexture(red->Surface()).value();
    }

    const std::filesystem::path& Folder() const { return m_Folder.Path(); }

    // Reads the first four bytes as one number, which matches 0xAARRGGBB only for a 32-bit ARGB
    // surface.
    static std::uint32_t FirstPixel(const UiTexture& texture) {
        return static_cast<const std::uint32_t*>(texture.Surface()->pixels)[0];
    }

    test::TempFolder m_Folder;
    std::vector<std::uint8_t> m_Red;
};

TEST_F(AtlasFolderPackedTest, ThePackedTextureBesideThePngIsReadInItsPlace) {
    test::WriteFileBytes(Folder() / "UI.texture", m_Red);
    test::WriteFileBytes(Folder() / "Back.texture", m_Red);
    // Made before the AtlasFolder, so that lines logged while the folder is set up are captured as
    // well.
    test::LogCapture log;
    AtlasFolder atlases(Folder());
    const auto sprite = atlases.FindSprite("UI", "dot");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(FirstPixel(*sprite->texture), 0xFFFF0000u);
    const auto back = atlases.FindTexture("Back");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(FirstPixel(*back), 0xFFFF0000u);
    // Using the packed file is the normal path and must not log anything.
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(AtlasFolderPackedTest, ADamagedPackedTextureIsLoggedOnceAndThePngRead) {
    test::WriteFileBytes(Folder() / "UI.texture", std::vector<std::uint8_t>(m_Red.begin(), m_Red.end() - 3));
    // Five bytes: the four that open a packed texture and a version of 7. The error expected below
    // names the short header and not the version, so the length has to be checked first.
    test::WriteFileBytes(Folder() / "Back.texture", std::vector<std::uint8_t>{'B', 'X', 'T', 'X', 7});
    test::LogCapture log;
    AtlasFolder atlases(Folder());
    const auto sprite = atlases.FindSprite("UI", "dot");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(FirstPixel(*sprite->texture), 0xFF0000FFu);
    ASSERT_NE(atlases.FindTexture("Back"), nullptr);
    // The second lookup of the same texture must not log the refusal again; with the one for UI
    // that makes two errors in total.
    ASSERT_NE(atlases.FindTexture("Back"), nullptr);
    const std::vector<std::string> errors = log.Errors();
    ASSERT_EQ(errors.size(), 2u);
    // The errors come in the order of the lookups, first the sprite's atlas and then the single
    // image.
    EXPECT_NE(errors[0].find("UI.texture is refused (the packed texture holds"), std::string::npos)
        << errors[0];
    EXPECT_NE(errors[1].find("Back.texture is refused (the packed texture is truncated in its header)"),
              std::string::npos)
        << errors[1];
}

} // namespace
} // namespace brumbix::host
