#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace brumbix {

// The host application's configuration, from native.json: the sales channel, the stored values the
// activity answers (the "host" object, e.g. "CUSTOM_DEBUG") and the test advert network's delays. Every
// value is overridden by the environment variable "BRUMBIX_" followed by its name ("BRUMBIX_CHANNEL",
// "BRUMBIX_CUSTOM_DEBUG"). Read-only once made, so any thread may read it.
class NativeConfig {
public:
    static constexpr int kDefaultChannel = 215;

    NativeConfig() = default;
    // A file that is missing or not valid leaves every value unset, with an Error line on the console.
    static NativeConfig Load(const std::filesystem::path& file);
    static NativeConfig Parse(std::string_view text);

    int Channel() const;
    std::optional<bool> Bool(std::string_view key) const;
    std::optional<std::string> String(std::string_view key) const;
    std::optional<int> Int(std::string_view key) const;
    int AdvertLoadDelayMs() const { return m_AdvertLoadDelayMs; }
    int AdvertShowMs() const { return m_AdvertShowMs; }

private:
    // The stored text of a value ("true", "12", "abc"), the environment first.
    std::optional<std::string> Raw(std::string_view key) const;

    int m_Channel = kDefaultChannel;
    std::map<std::string, std::string, std::less<>> m_Values;
    int m_AdvertLoadDelayMs = 1000;
    int m_AdvertShowMs = 3000;
};

} // namespace brumbix
