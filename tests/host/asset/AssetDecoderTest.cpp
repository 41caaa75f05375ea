/*
 * Feeds DecodeAsset bytes of the various asset kinds and checks either the typed asset that comes
 * out or the reason in the error. Good input comes from the in-memory PNG and WAV makers, from
 * JSON literals and from one Ogg file on disk; bad input is made by patching or cutting such
 * bytes. Several tests write into PNG and WAV headers at fixed offsets, so they rely on the header
 * layout that those makers produce. The font and Ogg tests also need a system font and the test
 * data folder.
 */
#include "host/asset/AssetDecoder.h"

#include "host/asset/ArchiveManifest.h"
#include "host/asset/AssetTestBytes.h"
#include "host/asset/AudioClipAsset.h"
#include "host/asset/FontAsset.h"
#include "host/asset/JsonAsset.h"
#include "host/asset/SpriteAtlasAsset.h"
#include "host/asset/TextAsset.h"
#include "host/asset/TextureAsset.h"

#include <gtest/gtest.h>
#include <tuple>

namespace brumbix::host {
namespace {

using test::Bytes;

std::vector<std::uint8_t> Atlas(std::string_view json, const std::vector<std::uint8_t>& png) {
    return SpriteAtlasAsset::MakeBlob(Bytes(json), png);
}

TEST(AssetDecoderTest, JsonKindsKeepTheirObjectAndName) {
    for (AssetKind kind : {AssetKind::Template, AssetKind::Scene, AssetKind::Mesh, AssetKind::Animation}) {
        AssetResult result = DecodeAsset(kind, "Thing", Bytes(R"({"name": "Thing", "children": [1, 2]})"));
        auto json = LoadedAs<JsonAsset>(result);
        ASSERT_NE(json, nullptr) << AssetKindName(kind) << ": " << result.error();
        EXPECT_EQ(json->Kind(), kind);
        EXPECT_EQ(json->Name(), "Thing");
        EXPECT_EQ(json->Json()["children"].size(), 2u);
        EXPECT_EQ(json->Source(), R"({"name": "Thing", "children": [1, 2]})");
    }
}

TEST(AssetDecoderTest, TemplateKeepsWhatIsBuiltFromIt) {
    auto asset = LoadedAs<TemplateAsset>(DecodeAsset(AssetKind::Template, "W", Bytes("{}")));
    ASSERT_NE(asset, nullptr);
    // Built<T> gives null in two cases: before SetBuilt, and when T is not the type that was
    // stored. The int kept below therefore reads as null when asked for as a double.
    EXPECT_EQ(asset->Built<int>(), nullptr);
    asset->SetBuilt(std::make_shared<int>(7));
    ASSERT_NE(asset->Built<int>(), nullptr);
    EXPECT_EQ(*asset->Built<int>(), 7);
    EXPECT_EQ(asset->Built<double>(), nullptr);
}

TEST(AssetDecoderTest, TextureDecodesPngPixels) {
    auto texture = LoadedAs<TextureAsset>(
        DecodeAsset(AssetKind::Texture, "T", test::MakePng(5, 3, 0xFF102030u, 0x80FFFFFFu)));
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 5);
    EXPECT_EQ(texture->Height(), 3);
    // The half-transparent corner has to come back as it was written. Colours multiplied by their
    // alpha would give about 0x80808080 here.
    EXPECT_EQ(texture->PixelAt(0, 0), 0x80FFFFFFu);
    // The last pixel of the last row catches a wrong row length, and its three unequal channels
    // catch swapped red and blue.
    EXPECT_EQ(texture->PixelAt(4, 2), 0xFF102030u);
}

// A PNG header of a few bytes that claims 30000x30000 pixels once made SDL_image ask for 3.6 GB.
TEST(AssetDecoderTest, APngClaimingSidesBeyondAnyRendererIsRefusedBeforeDecoding) {
    // Patches the header of a real 1x1 PNG. After the 8-byte signature come the chunk length at 8,
    // the type at 12, the width at 16, the height at 20 and five more bytes, which puts the CRC at
    // 29.
    auto claiming = [](std::uint32_t width, std::uint32_t height) {
        auto png = test::MakePng(1, 1, 0xFFFFFFFFu, 0xFFFFFFFFu);
        // PNG numbers are stored highest byte first: 30000 is 0x7530 and becomes 00 00 75 30.
        for (int i = 0; i < 4; ++i) {
            png[16 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(width >> (24 - 8 * i));
            png[20 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(height >> (24 - 8 * i));
        }
        // The chunk's CRC, so that only the size can stop it.
        std::uint32_t crc = 0xFFFFFFFFu;
        // The CRC covers the type and the 13 data bytes, offsets 12 to 28, but not the length
        // before them.
        for (std::size_t at = 12; at < 29; ++at) {
            crc ^= png[at];
            for (int bit = 0; bit < 8; ++bit) {
                // 0u - (crc & 1u) is a mask of ones when the low bit is set and zero otherwise, so
                // the polynomial is applied without a branch.
                crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
            }
        }
        crc ^= 0xFFFFFFFFu;
        for (int i = 0; i < 4; ++i) {
            png[29 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
        }
        return png;
    };
    // The largest accepted side is 8192: 8193 is refused for the width and for the height
    // separately, even when the other side is 1, and the 8192x1 image below still decodes.
    for (const auto& [width, height, reason] :
         {std::tuple{30000u, 30000u, "claims 30000x30000 pixels"},
          std::tuple{8193u, 1u, "claims 8193x1 pixels"}, std::tuple{1u, 8193u, "claims 1x8193 pixels"}}) {
        const AssetResult result = DecodeAsset(AssetKind::Texture, "T", claiming(width, height));
        EXPECT_FALSE(result) << reason;
        EXPECT_NE(result.error().find(reason), std::string::npos) << result.error();
    }
    auto wide = LoadedAs<TextureAsset>(
        DecodeAsset(AssetKind::Texture, "T", test::MakePng(8192, 1, 0xFF000000u, 0xFF000000u)));
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(wide->Width(), 8192);
}

TEST(AssetDecoderTest, AtlasCutsNamedSpritesFromItsTexture) {
    const auto blob = Atlas(R"({"texture": "A.png", "sprites": {"coin": {"x": 2, "y": 1, "w": 4, "h": 2}}})",
                            test::MakePng(8, 4, 0xFF00FF00u, 0xFF000000u));
    auto atlas = LoadedAs<SpriteAtlasAsset>(DecodeAsset(AssetKind::SpriteAtlas, "A", blob));
    ASSERT_NE(atlas, nullptr);
    auto coin = atlas->GetSprite("coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->rect.x, 2);
    EXPECT_EQ(coin->rect.w, 4);
    // The sprite points at the atlas's own texture object rather than at a cut-out copy, with
    // `rect` telling its place in it.
    EXPECT_EQ(coin->texture, atlas->Texture());
    EXPECT_EQ(atlas->GetSprite("gem"), nullptr);
}

TEST(AssetDecoderTest, WavBecomesFloatSamples) {
    // Four interleaved samples over two channels make 2 frames, so the length is 2 / 8000 s.
    // Sample 16384 becomes 16384 / 32768 = 0.5, and index 1 is the second channel of the first
    // frame.
    const auto wav = test::MakeWav(8000, 2, {16384, -16384, 0, 32767});
    auto clip = LoadedAs<AudioClipAsset>(DecodeAsset(AssetKind::AudioClip, "Beep", wav));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Frequency(), 8000);
    EXPECT_EQ(clip->Channels(), 2);
    ASSERT_EQ(clip->FrameCount(), 2u);
    EXPECT_NEAR(clip->Samples()[0], 0.5f, 1e-3f);
    EXPECT_NEAR(clip->Samples()[1], -0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(clip->Length(), 2.0f / 8000.0f);
}

// A chunk length that lies made SDL's reader ask for as much memory as it claims, up to 4 GB.
TEST(AssetDecoderTest, AWavChunkLongerThanTheBytesIsRefusedBeforeDecoding) {
    // Overwrites one chunk length, lowest byte first as WAV stores it, in a file of 44 header
    // bytes and 8 sample bytes, 52 in total.
    auto patched = [](std::size_t at, std::uint32_t length) {
        auto wav = test::MakeWav(8000, 1, {1, 2, 3, 4});
        for (int i = 0; i < 4; ++i) {
            wav[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(length >> (8 * i));
        }
        return wav;
    };
    // Both are offsets of length fields. The data chunk's bytes begin at 44, so 52 - 44 = 8 are
    // left; those of the "fmt " chunk begin at 20, so 52 - 20 = 32 are left. A claim of 9 is the
    // smallest one that has to fail for the data chunk.
    constexpr std::size_t kFmtLength = 16;
    constexpr std::size_t kDataLength = 40;
    const struct {
        std::vector<std::uint8_t> bytes;
        const char* reason;
    } cases[] = {
        {patched(kDataLength, 0xFFFFFFFFu), "its \"data\" chunk claims 4294967295 bytes where 8 are left"},
        {patched(kFmtLength, 0xFFFFFFF0u), "its \"fmt \" chunk claims 4294967280 bytes where 32 are left"},
        {patched(kDataLength, 9), "its \"data\" chunk claims 9 bytes where 8 are left"},
    };
    for (const auto& c : cases) {
        const AssetResult result = DecodeAsset(AssetKind::AudioClip, "Beep", c.bytes);
        EXPECT_FALSE(result) << c.reason;
        EXPECT_NE(result.error().find(c.reason), std::string::npos) << result.error();
    }
}

TEST(AssetDecoderTest, AWavWithAnOddChunkStillDecodes) {
    const auto plain = test::MakeWav(8000, 1, {1, 2, 3, 4});
    // An odd chunk before the data, with its pad byte, and one at the end without it.
    std::vector<std::uint8_t> wav(plain.begin(), plain.begin() + 36);
    // The explicit count of 12 is needed because the literal holds zero bytes; without it the view
    // would end after "LIST\x03". The length says 3, and the zero after "abc" is the pad byte that
    // brings the next chunk back to an even offset.
    const auto list = Bytes(std::string_view("LIST\x03\0\0\0abc\0", 12));
    wav.insert(wav.end(), list.begin(), list.end());
    // Offset 36 is where the data chunk starts, so the inserted chunk sits between it and the
    // format chunk.
    wav.insert(wav.end(), plain.begin() + 36, plain.end());
    const auto note = Bytes(std::string_view("note\x01\0\0\0x", 9));
    wav.insert(wav.end(), note.begin(), note.end());
    auto clip = LoadedAs<AudioClipAsset>(DecodeAsset(AssetKind::AudioClip, "Beep", wav));
    ASSERT_NE(clip, nullptr);
    // Still the four mono samples: the bytes of the two extra chunks must not be taken for sound.
    EXPECT_EQ(clip->FrameCount(), 4u);
}

TEST(AssetDecoderTest, OggDecodesWithTheDummyAudioDriver) {
    const auto ogg = test::ReadFileBytes(test::TestDataFile("tone.ogg"));
    // ReadFileBytes returns an empty vector for a file it cannot open, so this tells missing test
    // data from a decoding failure.
    ASSERT_FALSE(ogg.empty());
    AssetResult result = DecodeAsset(AssetKind::AudioClip, "Tone", ogg);
    auto clip = LoadedAs<AudioClipAsset>(result);
    ASSERT_NE(clip, nullptr) << result.error();
    EXPECT_NEAR(clip->Length(), 0.2f, 0.05f);
}

// Needs the DejaVu Sans family installed on the machine that runs the test.
TEST(AssetDecoderTest, FontFindsTheSystemFileOfItsFamily) {
    auto font =
        LoadedAs<FontAsset>(DecodeAsset(AssetKind::Font, "Latin", Bytes(R"({"family": "DejaVu Sans"})")));
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->Family(), "DejaVu Sans");
    EXPECT_EQ(font->File().filename(), "DejaVuSans.ttf");
}

TEST(AssetDecoderTest, ManifestListsDirectDependencies) {
    auto manifest = LoadedAs<ArchiveManifest>(DecodeAsset(
        AssetKind::Manifest, "M", Bytes(R"({"archives": {"a.assetbundle": ["b.assetbundle"]}})")));
    ASSERT_NE(manifest, nullptr);
    EXPECT_EQ(manifest->GetDirectDependencies("a.assetbundle"), std::vector<std::string>{"b.assetbundle"});
    // An archive that the manifest does not list gives an empty list rather than an error.
    EXPECT_TRUE(manifest->GetDirectDependencies("c.assetbundle").empty());
}

// `reason` is a piece of the expected error, not the whole message, so the wording around it can
// change freely.
struct DamagedCase {
    const char* label;
    AssetKind kind;
    std::vector<std::uint8_t> bytes;
    const char* reason;
};

TEST(AssetDecoderTest, DamagedBytesGiveNoAssetAndAReason) {
    const auto png = test::MakePng(4, 4, 0xFFFFFFFFu, 0xFFFFFFFFu);
    // The signature and the whole header chunk take 8 + 25 = 33 bytes, so 40 bytes keep a valid
    // 4x4 size and break off in the following chunk. The failure then comes from decoding the
    // picture, not from the signature or size checks.
    const std::vector<std::uint8_t> truncatedPng(png.begin(), png.begin() + 40);
    // Many inputs are right up to one point, so that a later check has to catch them: the RIFF and
    // OggS cases carry the tags that select their decoder, and the sprite outside the texture
    // starts within the 4-pixel width but ends at 2 + 4 = 6.
    const std::vector<DamagedCase> cases = {
        {"template not an object", AssetKind::Template, Bytes("[1, 2]"), "not a JSON object"},
        {"scene not JSON", AssetKind::Scene, Bytes("{\"name\": "), "not valid JSON"},
        {"texture not a PNG", AssetKind::Texture, Bytes("GIF89a"), "not a PNG"},
        {"texture truncated", AssetKind::Texture, truncatedPng, "cannot be decoded"},
        {"atlas truncated", AssetKind::SpriteAtlas, Bytes("\x10"), "truncated"},
        {"atlas without sprites", AssetKind::SpriteAtlas, Atlas(R"({"texture": "a.png"})", png),
         "no \"sprites\""},
        {"sprite outside", AssetKind::SpriteAtlas,
         Atlas(R"({"sprites": {"s": {"x": 2, "y": 0, "w": 4, "h": 4}}})", png), "outside the texture"},
        {"sprite without size", AssetKind::SpriteAtlas, Atlas(R"({"sprites": {"s": {"x": 0, "y": 0}}})", png),
         "no valid x, y, w and h"},
        {"atlas with a bad texture", AssetKind::SpriteAtlas, Atlas(R"({"sprites": {}})", Bytes("xx")),
         "texture"},
        {"WAV garbage", AssetKind::AudioClip, Bytes(std::string_view("RIFF\x04\0\0\0WAVEjunk", 16)),
         "WAV sound cannot be decoded"},
        {"Ogg garbage", AssetKind::AudioClip, Bytes(std::string_view("OggS\0\0garbage", 13)),
         "Ogg sound cannot be decoded"},
        {"sound of no known format", AssetKind::AudioClip, Bytes("ID3"), "neither a WAV nor an Ogg"},
        {"font without family", AssetKind::Font, Bytes(R"({"name": "x"})"), "no \"family\""},
        {"font of an unknown family", AssetKind::Font, Bytes(R"({"family": "No Such Family 42"})"),
         "no system font"},
        {"manifest without archives", AssetKind::Manifest, Bytes("{}"), "no \"archives\""},
        {"manifest with a bad list", AssetKind::Manifest, Bytes(R"({"archives": {"a": [1]}})"), "not a text"},
        {"no kind", AssetKind::Any, Bytes("x"), "no asset kind"},
    };
    for (const DamagedCase& c : cases) {
        AssetResult result = DecodeAsset(c.kind, "Broken", c.bytes);
        EXPECT_FALSE(result) << c.label;
        EXPECT_NE(result.error().find(c.reason), std::string::npos) << c.label << ": " << result.error();
    }
}

} // namespace
} // namespace brumbix::host
