/*
 * Packs a WAV, forges the size of its data chunk inside the enciphered archive and checks that
 * loading it gives null and a precise error, while another asset still loads.
 */
#include "ResourceTestFixture.h"

#include <algorithm>
#include <string_view>

namespace brumbix {
namespace {

using DamagedSoundTest = test::ResourceTestFixture;

// A packed WAV whose data chunk claims 4 GB once made the decoder ask for all of it.
TEST_F(DamagedSoundTest, AWavChunkClaimingFourGigabytesIsRefusedWithTheAssetNamed) {
    WriteSampleContent();
    ASSERT_TRUE(Pack().ok());
    const auto file = m_Package / "bundle/sound/beep.assetbundle";
    std::vector<std::uint8_t> bytes = test::ReadFileBytes(file);
    // The same call deciphers here and enciphers again below, so both must use the same length.
    DataCipher::Apply(bytes, DataCipher::QuickEncryptLength);
    constexpr std::string_view kData = "data";
    const auto chunk = std::search(bytes.begin(), bytes.end(), kData.begin(), kData.end());
    ASSERT_NE(chunk, bytes.end());
    // The chunk's size is the four bytes after its four-letter name; all set to 0xFF they read as
    // 4294967295.
    std::fill_n(chunk + 4, 4, std::uint8_t{0xFF});
    DataCipher::Apply(bytes, DataCipher::QuickEncryptLength);
    test::WriteFileBytes(file, bytes);

    UseMode(EResourceMode::StreamingAssets);
    InitResources();
    EXPECT_EQ(LoadNow("Sound/Beep.wav"), nullptr);
    EXPECT_TRUE(Logged(m_Log.Errors(),
                       "Asset 'Sound/Beep.wav' cannot be loaded from archive 'sound/beep.assetbundle': "
                       "the WAV sound is damaged: its \"data\" chunk claims 4294967295 bytes"));
    EXPECT_NE(LoadNow("Text/Hello.txt"), nullptr);
}

} // namespace
} // namespace brumbix
