/*
 * Looks up build settings by name, first in the environment and then in the "build" object of a
 * JSON file. The file's values sit in one process-wide store, filled on the first lookup that
 * needs it or by an explicit Load, and a mutex guards each use of it.
 */
#include "platform/config/PlatformDefine.h"

#include "framework/core/log/LoggerManager.h"
#include "framework/core/registry/GameEntry.h"
#include "host/Console.h"
#include "host/HostServices.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>

namespace brumbix {
namespace {

struct BuildSettings {
    std::mutex mutex;
    bool loaded = false;
    // The transparent std::less<> lets find take a string_view without building a string.
    std::map<std::string, std::string, std::less<>> values;
};

BuildSettings& Settings() {
    static BuildSettings settings;
    return settings;
}

void ReportError(const std::string& text) {
    // Settings can be read before the logger exists, so the console stands in until then.
    if (GameEntry::Exists() && GameEntry::HasSlot(ModuleSlot::Logger)) {
        GameEntry::Logger().Error(text);
    } else {
        host::ConsolePrint(host::ConsoleLevel::Error, text);
    }
}

// The caller must already hold s.mutex.
bool LoadLocked(BuildSettings& s, const std::filesystem::path& file) {
    // Set before reading, so a missing or malformed file is reported once and not read again at
    // every lookup.
    s.loaded = true;
    s.values.clear();
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        ReportError("Platform settings: cannot read " + file.string());
        return false;
    }
    const nlohmann::json parsed = nlohmann::json::parse(in, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object() || !parsed.contains("build") ||
        !parsed["build"].is_object()) {
        ReportError("Platform settings: " + file.string() + " has no \"build\" object");
        return false;
    }
    for (const auto& [key, value] : parsed["build"].items()) {
        if (value.is_string()) {
            s.values[key] = value.get<std::string>();
        }
    }
    return true;
}

} // namespace

std::string PlatformDefine::Setting(std::string_view name) {
    const std::string variable = "BRUMBIX_" + std::string(name);
    // For the name "X" the variable is BRUMBIX_X; one that is set but empty still wins over the
    // file.
    if (const char* env = std::getenv(variable.c_str()); env != nullptr) {
        return env;
    }
    BuildSettings& s = Settings();
    std::lock_guard lock(s.mutex);
    // Without a GameEntry there is no package path yet, so loaded stays false and a later call
    // tries again.
    if (!s.loaded && GameEntry::Exists()) {
        LoadLocked(s, GameEntry::Host().Paths().package / "Config" / "native.json");
    }
    const auto found = s.values.find(name);
    return found != s.values.end() ? found->second : std::string();
}

bool PlatformDefine::Load(const std::filesystem::path& file) {
    BuildSettings& s = Settings();
    std::lock_guard lock(s.mutex);
    return LoadLocked(s, file);
}

void PlatformDefine::Reset() {
    BuildSettings& s = Settings();
    std::lock_guard lock(s.mutex);
    // Makes the next lookup that gets past the environment read the packaged file again.
    s.loaded = false;
    s.values.clear();
}

} // namespace brumbix
