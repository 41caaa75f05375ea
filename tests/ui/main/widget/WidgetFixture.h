/*
 * Prepares what widget tests share: the registry with scripted assets, a native activity that only
 * records, and a Sound table with two rows. A test passes JSON to Instantiate, moves the world
 * with Step, and then reads m_Vibration or SoundPaths for the effects. SetUp builds on the base
 * fixture, so derived fixtures must call it before loading tables or creating objects of their
 * own, and call TearDown last.
 */
#pragma once

#include "framework/core/registry/GameEntry.h"
#include "framework/core/table/TableManager.h"
#include "framework/services/ScriptedAssets.h"
#include "framework/services/sound/LoadSoundAsset.h"
#include "framework/services/sound/PlaySoundParams.h"
#include "framework/services/sound/SoundManager.h"
#include "game/state/table/LanguageTable.h"
#include "game/state/table/SoundTable.h"
#include "game/state/table/TableText.h"
#include "host/scene/Template.h"
#include "host/scene/TemplateLoader.h"
#include "host/scene/World.h"
#include "platform/config/PlatformDefine.h"
#include "platform/facade/PlatformManager.h"
#include "platform/native/INativeActivity.h"
#include "platform/native/NativeRuntime.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace brumbix::test {

// A native activity that records vibrations.
class VibrationRecorder final : public INativeActivity {
public:
    bool isNotchScreen() override { return false; }
    bool isNetworkAvailable() override { return true; }
    void VibrateOnce(int milliSeconds, int amplitude) override {
        vibrations.push_back({milliSeconds, amplitude});
    }
    std::string GetLanguageString() override { return "en"; }
    // The three getters hand back the caller's default, as if nothing had ever been stored on the
    // device.
    bool GetDefaultDataBool(const std::string&, bool defaultValue) override { return defaultValue; }
    std::string GetDefaultDataString(const std::string&, const std::string& defaultValue) override {
        return defaultValue;
    }
    int GetDefaultDataInt(const std::string&, int defaultValue) override { return defaultValue; }
    void SetNotifaction(int, int, const std::string&, const std::string&, const std::string&, bool) override {
    }
    void ClearAllNotifaction() override {}
    INativePlatformManager* getPlatformManager() override { return nullptr; }

    // Pairs of duration in milliseconds and amplitude, in call order.
    std::vector<std::pair<int, int>> vibrations;
};

// A Language-table row with the same text in every column but English.
inline std::vector<std::string> LanguageRow(int id, const std::string& chinese, const std::string& english) {
    std::vector<std::string> row = {"", std::to_string(id), ""};
    // resize fills only the columns it adds, 3 to 14, and leaves the first three alone; column 4
    // is then overwritten. LanguageRow(403001, "取消", "Cancel") thus holds the id in column 1,
    // "Cancel" in column 4 and "取消" in column 3 and columns 5 to 14.
    row.resize(15, chinese);
    row[4] = english;
    return row;
}

// The registry with scripted assets (sounds are requests to look at), a vibration recorder as the
// platform's activity, the click sounds in the Sound table, and templates instantiated in the world.
class WidgetFixture : public ScriptedAssetsFixture {
protected:
    void SetUp() override {
        ScriptedAssetsFixture::SetUp();
        // The class is registered before InitActivity runs, so the platform manager can get its
        // activity from it. The static method returns a pointer to a member, so the fixture keeps
        // ownership.
        NativeClass activity{std::string(PlatformDefine::BASEACTIVITY)};
        activity.AddStaticMethod(std::string(PlatformDefine::BASEACTIVITYINSTANCE),
                                 [this]() -> INativeActivity* { return &m_Vibration; });
        NativeRuntime::RegisterClass(activity);
        PlatformManager::GetInstance().InitActivity();
        LoadText(GameEntry::Table().Sound(),
                 TableText({{"ButtonClick", "16", "", "Sound/ButtonClick.wav", "UISound", "5", "0", "0.8"},
                            {"MainToggle", "25", "", "Sound/MainToggle.wav", "Sound", "3", "0", "0.6"}}));
    }
    void TearDown() override {
        m_Prefabs.clear();
        ScriptedAssetsFixture::TearDown();
        PlatformManager::DestroyInstance();
        // The registered method captures this fixture, so the registration must not outlive the
        // test.
        NativeRuntime::Reset();
    }

    // Bad JSON records a test failure and returns null, so callers check the result before using
    // it. The object is created without a parent.
    host::GameObject* Instantiate(const std::string& json) {
        host::TemplateLoad load = host::LoadTemplate("test", json);
        EXPECT_TRUE(load) << load.error();
        if (!load) {
            return nullptr;
        }
        // The template is kept until TearDown instead of being dropped after instantiation. Each
        // sits behind its own pointer, so it stays in place when the vector grows.
        m_Prefabs.push_back(std::move(load).value());
        return Host().SceneWorld().Instantiate(*m_Prefabs.back(), nullptr);
    }
    // One world frame of exactly `seconds` (the host clock is not involved).
    void Step(float seconds) {
        // Scaled and unscaled time get the same value. Only the scene world advances here; modules
        // and tweens do not.
        Host().SceneWorld().Update(seconds, seconds);
        Host().SceneWorld().EndOfFrame();
    }

    // The clip paths of the sounds asked for, in order.
    std::vector<std::string> SoundPaths() const {
        std::vector<std::string> paths;
        for (const auto& request : m_Loader->requests) {
            paths.push_back(request.path);
        }
        return paths;
    }

    VibrationRecorder m_Vibration;
    std::vector<std::unique_ptr<host::Template>> m_Prefabs;
};

} // namespace brumbix::test
