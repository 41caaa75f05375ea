/*
 * Reads native.json into a channel, a map of text values and two advert delays, and converts the
 * text to the type asked for. Load hands the file's content to Parse, which keeps the defaults for
 * whatever is absent or of the wrong type. Bool, String and Int go through Raw, which asks the
 * environment at each call before it looks in the map.
 */
#include "platform/desktop/NativeConfig.h"

#include "host/Console.h"

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace brumbix {
namespace {

std::optional<std::string> Env(std::string_view key) {
    const std::string variable = "BRUMBIX_" + std::string(key);
    const char* value = std::getenv(variable.c_str());
    // A variable that is set but empty still counts as a value; only an unset one gives none.
    return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

std::optional<int> ToInt(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be one number that fits an int: "-3" gives -3, while "12abc", " 12",
    // "+5" and an overflowing number give none.
    if (text.empty() || ec != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return value;
}

// A missing key, a negative number, a fraction such as 2.5 or a quoted "7" gives the fallback.
int NonNegative(const nlohmann::json& object, const char* key, int fallback) {
    const auto found = object.find(key);
    return found != object.end() && found->is_number_integer() && found->get<int>() >= 0 ? found->get<int>()
                                                                                         : fallback;
}

} // namespace

NativeConfig NativeConfig::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        host::ConsolePrint(host::ConsoleLevel::Error, "Native configuration: cannot read " + file.string());
        return {};
    }
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str());
}

NativeConfig NativeConfig::Parse(std::string_view text) {
    NativeConfig config;
    // With exceptions turned off, malformed text comes back as a discarded value, which the next
    // check catches together with valid JSON that is not an object.
    const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        host::ConsolePrint(host::ConsoleLevel::Error, "Native configuration: not a JSON object");
        return config;
    }
    config.m_Channel = NonNegative(parsed, "channel", kDefaultChannel);
    if (const auto host = parsed.find("host"); host != parsed.end() && host->is_object()) {
        for (const auto& [key, value] : host->items()) {
            // Strings are taken without their quotes, which dump() would add; true and 12 become
            // "true" and "12". Other kinds, such as fractions, null and arrays, are skipped and
            // stay unset.
            if (value.is_string()) {
                config.m_Values[key] = value.get<std::string>();
            } else if (value.is_boolean() || value.is_number_integer()) {
                config.m_Values[key] = value.dump();
            }
        }
    }
    if (const auto adverts = parsed.find("adverts"); adverts != parsed.end() && adverts->is_object()) {
        config.m_AdvertLoadDelayMs = NonNegative(*adverts, "loadDelayMs", config.m_AdvertLoadDelayMs);
        config.m_AdvertShowMs = NonNegative(*adverts, "showMs", config.m_AdvertShowMs);
    }
    return config;
}

int NativeConfig::Channel() const {
    if (const std::optional<std::string> env = Env("CHANNEL")) {
        // An override that is not an int is passed over: with 300 in the file, "7" gives 7 and
        // "abc" gives 300.
        if (const std::optional<int> channel = ToInt(*env)) {
            return *channel;
        }
    }
    return m_Channel;
}

std::optional<std::string> NativeConfig::Raw(std::string_view key) const {
    // The environment wins before any conversion. If it holds "yes" and the file holds true, Bool
    // returns none and does not fall back to the file.
    if (std::optional<std::string> env = Env(key)) {
        return env;
    }
    const auto found = m_Values.find(key);
    return found != m_Values.end() ? std::optional<std::string>(found->second) : std::nullopt;
}

std::optional<bool> NativeConfig::Bool(std::string_view key) const {
    const std::optional<std::string> raw = Raw(key);
    if (!raw) {
        return std::nullopt;
    }
    if (*raw == "true" || *raw == "True" || *raw == "1") {
        return true;
    }
    if (*raw == "false" || *raw == "False" || *raw == "0") {
        return false;
    }
    return std::nullopt;
}

std::optional<std::string> NativeConfig::String(std::string_view key) const {
    return Raw(key);
}

std::optional<int> NativeConfig::Int(std::string_view key) const {
    const std::optional<std::string> raw = Raw(key);
    return raw ? ToInt(*raw) : std::nullopt;
}

} // namespace brumbix
