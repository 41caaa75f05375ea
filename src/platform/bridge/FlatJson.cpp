/*
 * Keeps a flat list of text pairs and converts it to and from JSON through nlohmann's
 * ordered_json, which preserves key order. Lookups scan the list from the front, and adding goes
 * through Set, so a key occurs at most once.
 */
#include "platform/bridge/FlatJson.h"

#include <charconv>
#include <nlohmann/json.hpp>

namespace brumbix {

FlatJson::FlatJson(std::initializer_list<Entry> entries) {
    for (const Entry& e : entries) {
        Set(e.first, e.second);
    }
}

std::optional<FlatJson> FlatJson::Parse(std::string_view text) {
    // With exceptions turned off, malformed text comes back as a discarded value, which the next
    // check turns into nullopt.
    nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        return std::nullopt;
    }
    FlatJson result;
    for (const auto& [key, value] : parsed.items()) {
        if (value.is_string()) {
            result.Set(key, value.get_ref<const std::string&>());
        } else if (value.is_number() || value.is_boolean()) {
            // A number 500 becomes the text "500" and true becomes "true", so FindInt reads 500
            // whether or not it was quoted.
            result.Set(key, value.dump());
        }
    }
    return result;
}

std::string FlatJson::Write() const {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const auto& [key, value] : m_Entries) {
        out[key] = value;
    }
    return out.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

bool FlatJson::Set(std::string_view key, std::string_view value) {
    for (Entry& e : m_Entries) {
        if (e.first == key) {
            // The entry keeps its place, so replacing a value does not alter the written order.
            e.second = std::string(value);
            return true;
        }
    }
    m_Entries.emplace_back(std::string(key), std::string(value));
    return false;
}

const std::string* FlatJson::Find(std::string_view key) const {
    for (const Entry& e : m_Entries) {
        if (e.first == key) {
            // Points into the list, so it must not be kept across a later Set or Clear.
            return &e.second;
        }
    }
    return nullptr;
}

std::optional<int> FlatJson::FindInt(std::string_view key) const {
    const std::string* text = Find(key);
    if (text == nullptr || text->empty()) {
        return std::nullopt;
    }
    int value = 0;
    const char* end = text->data() + text->size();
    const auto [ptr, ec] = std::from_chars(text->data(), end, value);
    // The whole text must be used up: "-1" gives -1, but "12a", "+5" and a number too large for
    // int give none.
    if (ec != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return value;
}

} // namespace brumbix
