#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brumbix {

// A flat JSON object of text values, keys in the order first added: the form of every native request
// and reply.
class FlatJson {
public:
    using Entry = std::pair<std::string, std::string>;

    FlatJson() = default;
    FlatJson(std::initializer_list<Entry> entries);

    // The object in text; none when the text is not a JSON object. Numbers and booleans read as their
    // JSON text; nulls, arrays and objects are left out.
    static std::optional<FlatJson> Parse(std::string_view text);

    // Compact, keys in order, standard escaping (bytes that are not UTF-8 are replaced).
    std::string Write() const;

    // Replaces the value of a present key and answers true; otherwise appends and answers false.
    bool Set(std::string_view key, std::string_view value);
    void Clear() { m_Entries.clear(); }
    const std::string* Find(std::string_view key) const;
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    // The value as a whole decimal number; none when absent or not one.
    std::optional<int> FindInt(std::string_view key) const;

    const std::vector<Entry>& Entries() const { return m_Entries; }
    bool Empty() const { return m_Entries.empty(); }

private:
    std::vector<Entry> m_Entries;
};

} // namespace brumbix
