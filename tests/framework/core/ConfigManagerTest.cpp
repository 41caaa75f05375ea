/*
 * Checks the quality switches and folder paths that the framework reads from its configuration,
 * and the defaults of a fresh GameChannel. The first two tests run on the framework fixture, whose
 * host supplies the writable folder; the last needs no fixture.
 */
#include "framework/core/config/ConfigManager.h"

#include "framework/core/config/FilePath.h"
#include "framework/core/config/GameChannel.h"
#include "support/FrameworkFixture.h"

#include <string>

namespace brumbix {
namespace {

using ConfigManagerTest = test::FrameworkFixture;

// Bloom is off until a profile is set, and each SetMobileType replaces the one before: {2, true}
// turns it on, {1, false} turns it off again.
TEST_F(ConfigManagerTest, BloomFollowsTheDeviceProfile) {
    ConfigManager& config = GameEntry::Config();
    config.Initialize();
    EXPECT_FALSE(config.IsOpen(EQualityParam::Bloom));
    EXPECT_FALSE(config.MobileData().has_value());
    config.SetMobileType({2, true});
    EXPECT_TRUE(config.IsOpen(EQualityParam::Bloom));
    // None stays closed even while the profile has Bloom open.
    EXPECT_FALSE(config.IsOpen(EQualityParam::None));
    config.SetMobileType({1, false});
    EXPECT_FALSE(config.IsOpen(EQualityParam::Bloom));
    EXPECT_EQ(config.MobileData()->Id, 1);
    EXPECT_FALSE(config.IsUpdate());
}

TEST_F(ConfigManagerTest, FoldersHangOffTheHostsFolders) {
    // Forward slashes and a closing slash, the form in which FilePath returns folders; a file such
    // as version.bytes has no slash at its end.
    const std::string writable = Host().Paths().writable.generic_string() + "/";
    const struct {
        std::string path;
        std::string expected;
    } cases[] = {
        {FilePath::ReadWirtePath(), writable},
        {FilePath::LogsSavePath(), writable + "Logs/"},
        {FilePath::ImageSavePath(), writable + "Image/"},
        {FilePath::VoiceSavePath(), writable + "Voice/"},
        {FilePath::BundleSavePath(), writable + "Bundle/"},
        {FilePath::DataSavePath(), writable + "Data/"},
        {FilePath::LocalVersion(), writable + "version.bytes"},
        {FilePath::TempCachePath(), writable + "Cache/"},
        // No package folder was given: nothing may point at the working folder or the root instead.
        {FilePath::StreamingAssetPath(), ""},
        {FilePath::BundleStreamPath(), ""},
        {std::string(FilePath::BundleSuffix), "{0}.assetbundle"},
        {std::string(FilePath::LocalizationPath), "Localization/{0}/{1}"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.path, c.expected);
    }
}

// Built directly, so these values come from the types themselves and not from any setup.
TEST(GameChannelTest, DefaultsToAnEmptyAndroidChannel) {
    const GameChannel channel;
    EXPECT_TRUE(channel.ChannelName().empty());
    EXPECT_FALSE(channel.DebugModeIsEnabled());
    EXPECT_EQ(AppDownloadUrl().Platform(), AppPlatform::Android);
}

} // namespace
} // namespace brumbix
