#pragma once

#include "framework/core/registry/GameEntry.h"
#include "platform/config/PlatformDefine.h"
#include "platform/desktop/DesktopNative.h"
#include "platform/facade/PlatformManager.h"
#include "platform/native/INativeActivity.h"
#include "platform/native/INativeCallback.h"
#include "platform/native/INativePlatformManager.h"
#include "platform/native/NativeRuntime.h"
#include "support/FrameworkFixture.h"
#include "support/LogCapture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

namespace brumbix::test {

inline std::filesystem::path ContentConfig() {
    const char* source = std::getenv("BRUMBIX_SOURCE_DIR");
    return std::filesystem::path(source != nullptr ? source : ".") / "content" / "Config";
}

// A native platform manager whose replies the test writes: it keeps every request with its callback
// object, and answers from a thread of its own when asked.
class ScriptedPlatformManager final : public INativePlatformManager {
public:
    struct Request {
        std::string json;
        INativeCallback* callback = nullptr;
    };

    int channel = 215;
    std::vector<Request> requests;

    int getCurrentChannel() override { return channel; }
    void VoidMethod(const std::string& p) override { requests.push_back({p, nullptr}); }
    int IntMethod(const std::string& p) override {
        requests.push_back({p, nullptr});
        return 7;
    }
    std::int64_t LongMethod(const std::string& p) override {
        requests.push_back({p, nullptr});
        return 7;
    }
    bool BoolMethod(const std::string& p) override {
        requests.push_back({p, nullptr});
        return true;
    }
    std::string StringMethod(const std::string& p) override {
        requests.push_back({p, nullptr});
        return "answer";
    }
    void VoidCallbackMethod(const std::string& p, INativeCallback& c) override {
        requests.push_back({p, &c});
    }
    void IntCallbackMethod(const std::string& p, INativeCallback& c) override { requests.push_back({p, &c}); }
    void BoolCallbackMethod(const std::string& p, INativeCallback& c) override {
        requests.push_back({p, &c});
    }
    void StringCallbackMethod(const std::string& p, INativeCallback& c) override {
        requests.push_back({p, &c});
    }

    // The request's JSON as an object.
    nlohmann::json RequestAt(std::size_t i) const { return nlohmann::json::parse(requests.at(i).json); }

    // Sends a string reply to the callback object of the last request, from another thread.
    void Reply(const std::string& text) const {
        INativeCallback* callback = nullptr;
        for (const Request& r : requests) {
            callback = r.callback != nullptr ? r.callback : callback;
        }
        ASSERT_NE(callback, nullptr);
        std::thread native([callback, text] { callback->CallbackWithString(text); });
        native.join();
    }
};

// An activity with the values a test gives it.
class ScriptedActivity final : public INativeActivity {
public:
    std::map<std::string, std::string> values;
    INativePlatformManager* platformMgr = nullptr;
    std::vector<std::string> calls;

    bool isNotchScreen() override { return true; }
    bool isNetworkAvailable() override { return true; }
    void VibrateOnce(int, int) override { calls.push_back("VibrateOnce"); }
    std::string GetLanguageString() override { return "pt-BR"; }
    bool GetDefaultDataBool(const std::string& key, bool d) override {
        const auto found = values.find(key);
        return found != values.end() ? found->second == "true" : d;
    }
    std::string GetDefaultDataString(const std::string& key, const std::string& d) override {
        const auto found = values.find(key);
        return found != values.end() ? found->second : d;
    }
    int GetDefaultDataInt(const std::string& key, int d) override {
        const auto found = values.find(key);
        return found != values.end() ? std::stoi(found->second) : d;
    }
    void SetNotifaction(int, int, const std::string&, const std::string&, const std::string&, bool) override {
        calls.push_back("SetNotifaction");
    }
    void ClearAllNotifaction() override { calls.push_back("ClearAllNotifaction"); }
    INativePlatformManager* getPlatformManager() override { return platformMgr; }
};

// The framework on a headless host, the build settings of content/Config, the console captured, and
// every platform object freed after each test.
class PlatformFixture : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        NativeRuntime::Reset();
        PlatformDefine::Reset();
        PlatformDefine::Load(ContentConfig() / "native.json");
    }
    void TearDown() override {
        m_Native.reset();
        PlatformManager::DestroyInstance();
        NativeRuntime::Reset();
        PlatformDefine::Reset();
        FrameworkFixture::TearDown();
    }

    // The desktop native side, with the content's configuration or one written by the test.
    DesktopNative& StartNative(StoreOutcome store = StoreOutcome::Approve,
                               AdvertOutcome adverts = AdvertOutcome::Reward,
                               const std::filesystem::path& configFolder = ContentConfig()) {
        m_Native =
            std::make_unique<DesktopNative>(Host(), DesktopNativeSettings{store, adverts, configFolder});
        return *m_Native;
    }

    // A configuration folder with the content's store and a native.json of the given host values and
    // advert delays.
    std::filesystem::path WriteConfig(const nlohmann::json& hostValues, int loadDelayMs = 0, int showMs = 0,
                                      int channel = 215) {
        const std::filesystem::path folder = m_Folder.Path() / "Config";
        std::filesystem::create_directories(folder);
        std::filesystem::copy_file(ContentConfig() / "store.json", folder / "store.json",
                                   std::filesystem::copy_options::overwrite_existing);
        const nlohmann::json native{{"channel", channel},
                                    {"host", hostValues},
                                    {"adverts", {{"loadDelayMs", loadDelayMs}, {"showMs", showMs}}}};
        std::ofstream(folder / "native.json") << native.dump();
        return folder;
    }

    // Lets the native thread answer and the main thread handle what it queued, `rounds` times.
    void Settle(int rounds = 4) {
        for (int i = 0; i < rounds; ++i) {
            if (m_Native) {
                m_Native->WaitIdle();
            }
            Frame();
        }
        if (m_Native) {
            m_Native->WaitIdle();
        }
    }

    // Runs frames until at least `ms` of game time has passed, letting the native side answer each frame.
    void RunFor(int ms) {
        const int frames = ms * 45 / 1000 + 2;
        for (int i = 0; i < frames; ++i) {
            if (m_Native) {
                m_Native->WaitIdle();
            }
            Frame();
        }
    }

    bool Logged(std::string_view part) const { return m_Console.Contains(part); }
    int CountLogged(std::string_view part) const { return m_Console.CountContaining(part); }
    void ClearConsole() { m_Console.Clear(); }

    std::filesystem::path AnalyticsFile() const { return m_Folder.Path() / "Logs" / "analytics.jsonl"; }
    // The file's lines, each object's keys in the order written.
    std::vector<nlohmann::ordered_json> AnalyticsLines() const {
        std::vector<nlohmann::ordered_json> lines;
        std::ifstream in(AnalyticsFile());
        for (std::string line; std::getline(in, line);) {
            lines.push_back(nlohmann::ordered_json::parse(line));
        }
        return lines;
    }

    // Installs a scripted activity (and platform manager) as the host's.
    void InstallScripted(ScriptedActivity& activity) {
        NativeClass activityClass{std::string(PlatformDefine::BASEACTIVITY)};
        activityClass.AddStaticMethod(std::string(PlatformDefine::BASEACTIVITYINSTANCE),
                                      [&activity]() -> INativeActivity* { return &activity; });
        NativeRuntime::RegisterClass(std::move(activityClass));
    }

    // Native threads log too: it outlives them.
    LogCapture m_Console;
    std::unique_ptr<DesktopNative> m_Native;
};

} // namespace brumbix::test
