#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brumbix::test::content {

// "Culture.txt id 1105 column 14": where a problem is.
std::string At(std::string_view table, std::int64_t id, int column);

std::vector<std::string_view> Split(std::string_view text, char separator);

struct Pair {
    std::int32_t id = 0;
    std::uint64_t count = 0;
};

// "id*count;id*count": every entry must be two numbers joined by "*".
std::optional<std::vector<Pair>> StrictItems(std::string_view text);

struct Condition {
    std::int32_t system = 0;
    std::int32_t part = 0;
    std::uint64_t count = 0;
};

// "system_part*count;...": the requirement form of parts and skills; empty or "0" needs nothing.
std::optional<std::vector<Condition>> StrictConditions(std::string_view text);

// "atlas.sprite".
bool IsSpritePath(std::string_view text);

} // namespace brumbix::test::content
