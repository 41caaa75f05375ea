#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace brumbix {

// Names of the host's native entry points and of its configuration values, and the build's own service
// ids. The ids are settings of the build: the "build" object of Config/native.json in the package
// folder, each overridden by the environment variable "BRUMBIX_" followed by its name.
class PlatformDefine final {
public:
    PlatformDefine() = delete;

    static constexpr std::string_view BASEACTIVITY = "com.vorsketgame.base.BaseActivity";
    static constexpr std::string_view BASEACTIVITYINSTANCE = "BaseActivityInstance";
    static constexpr std::string_view PLATFORMMANAGER = "getPlatformManager";
    static constexpr std::string_view FIREBASEMANAGER = "getFirebaseManager";

    static constexpr std::string_view CUSTOM_DEBUG = "CUSTOM_DEBUG";
    static constexpr std::string_view CUSTOM_ENABLE_ADJUST = "CUSTOM_ENABLE_ADJUST";
    static constexpr std::string_view CUSTOM_UMENG_APPID = "CUSTOM_UMENG_APPID";
    static constexpr std::string_view CUSTOM_ENABLE_FIREBASE = "CUSTOM_ENABLE_FIREBASE";
    static constexpr std::string_view CUSTOM_ENABLE_APPSFLYER = "CUSTOM_ENABLE_APPSFLYER";
    static constexpr std::string_view CUSTOM_ENABLE_UMENG = "CUSTOM_ENABLE_UMENG";
    static constexpr std::string_view CUSTOM_ENABLE_UMENGSOCIAL = "CUSTOM_ENABLE_UMENGSOCIAL";
    static constexpr std::string_view CUSTOM_ENABLE_CHUANSHANJIA_FULLSCREENAD =
        "CUSTOM_ENABLE_CHUANSHANJIA_FULLSCREENAD";
    static constexpr std::string_view CUSTOM_CHUANSHANJIA_REWARDAD_CODEID =
        "CUSTOM_CHUANSHANJIA_REWARDAD_CODEID";
    static constexpr std::string_view CUSTOM_CHUANSHANJIA_FULLSCREENAD_CODEID =
        "CUSTOM_CHUANSHANJIA_FULLSCREENAD_CODEID";
    static constexpr std::string_view CUSTOM_IRONSOURCE_APPID = "CUSTOM_IRONSOURCE_APPID";
    static constexpr std::string_view CUSTOM_ADJUST_APPID = "CUSTOM_ADJUST_APPID";
    static constexpr std::string_view CUSTOM_TOPON_CHANNEL = "CUSTOM_TOPON_CHANNEL";
    static constexpr std::string_view CUSTOM_TOPON_SUBCHANNEL = "CUSTOM_TOPON_SUBCHANNEL";
    static constexpr std::string_view CUSTOM_TOPON_APPID = "CUSTOM_TOPON_APPID";
    static constexpr std::string_view CUSTOM_TOPON_APPKEY = "CUSTOM_TOPON_APPKEY";
    static constexpr std::string_view CUSTOM_TOPON_REWARDID = "CUSTOM_TOPON_REWARDID";
    static constexpr std::string_view CUSTOM_TOPON_ENABLE_INTERSTITIALAD =
        "CUSTOM_TOPON_ENABLE_INTERSTITIALAD";
    static constexpr std::string_view CUSTOM_TOPON_INTERSTITIALID = "CUSTOM_TOPON_INTERSTITIALID";
    static constexpr std::string_view CUSTOM_TOPON_ENABLE_BANNERAD = "CUSTOM_TOPON_ENABLE_BANNERAD";
    static constexpr std::string_view CUSTOM_TOPON_BANNERID = "CUSTOM_TOPON_BANNERID";
    static constexpr std::string_view CUSTOM_ENABLE_REYUN = "CUSTOM_ENABLE_REYUN";
    static constexpr std::string_view CUSTOM_REYUN_APPKEY = "CUSTOM_REYUN_APPKEY";
    static constexpr std::string_view CUSTOM_REYUN_CHANNELID = "CUSTOM_REYUN_CHANNELID";

    static std::string UMengAppID() { return Setting("UMengAppID"); }
    static std::string AdJustAppToken() { return Setting("AdJustAppToken"); }
    static std::string TopOnAppID() { return Setting("TopOnAppID"); }
    static std::string TopOnAppKey() { return Setting("TopOnAppKey"); }
    static std::string TopOnRewardAdId() { return Setting("TopOnRewardAdId"); }
    static std::string TopOnInterstitialAdId() { return Setting("TopOnInterstitialAdId"); }
    static std::string TopOnBannerAdId() { return Setting("TopOnBannerAdId"); }
    static std::string IronSourceAppKey() { return Setting("IronSourceAppKey"); }
    static std::string ChuanShanJiaRewardID() { return Setting("ChuanShanJiaRewardID"); }
    static std::string ChuanShanJiaChanpingID() { return Setting("ChuanShanJiaChanpingID"); }
    static std::string ReYunSDKAppKey() { return Setting("ReYunSDKAppKey"); }
    static std::string ReYunSDKDefaultChannelID() { return Setting("ReYunSDKDefaultChannelID"); }

    // A build setting by name, the environment first; empty when neither has it. The file is read at
    // the first call, from the package folder when no file was loaded.
    static std::string Setting(std::string_view name);

    // Reads the "build" object of the file; false (with an Error line) when it cannot be read.
    static bool Load(const std::filesystem::path& file);
    // Forgets what was loaded, so that the next read looks for the file again (tests).
    static void Reset();
};

} // namespace brumbix
