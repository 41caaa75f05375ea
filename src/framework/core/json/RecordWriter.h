#pragma once

#include "framework/core/json/DateTime.h"
#include "framework/core/json/JsonData.h"

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace brumbix {

// Writes one record's JSON object straight into a kept buffer, so that a save allocates nothing once the
// buffer has grown. Its text reads back as the same values as the record's JsonData would (doubles stay
// doubles). Text that is not plain ASCII is not written here: Ok() turns false and the caller takes the
// JsonData path, which knows how to mend bad UTF-8.
class RecordWriter {
public:
    // Starts a new object in `out`, which is emptied first (its room is kept).
    void Begin(std::string& out);
    // Closes the object; false when some value could not be written (see above).
    bool End();
    bool Ok() const { return m_Ok; }

    void operator()(std::string_view key, bool value);
    void operator()(std::string_view key, double value);
    void operator()(std::string_view key, float value) { (*this)(key, static_cast<double>(value)); }
    void operator()(std::string_view key, std::string_view value);
    void operator()(std::string_view key, const std::string& value) { (*this)(key, std::string_view(value)); }
    void operator()(std::string_view key, const char* value) { (*this)(key, std::string_view(value)); }
    void operator()(std::string_view key, const DateTime& value);
    void operator()(std::string_view key, std::int64_t value);
    void operator()(std::string_view key, std::uint64_t value);
    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>) void operator()(std::string_view key,
                                                                               T value) {
        if constexpr (std::is_signed_v<T>) {
            (*this)(key, static_cast<std::int64_t>(value));
        } else {
            (*this)(key, static_cast<std::uint64_t>(value));
        }
    }
    template <std::integral T>
    void operator()(std::string_view key, const std::vector<T>& values) {
        Key(key);
        *m_Out += '[';
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (i != 0) {
                *m_Out += ',';
            }
            Number(values[i]);
        }
        *m_Out += ']';
    }

private:
    void Key(std::string_view key);
    void Text(std::string_view text);
    void Number(std::int64_t value);
    void Number(std::uint64_t value);
    template <std::integral T>
    void Number(T value) {
        if constexpr (std::is_signed_v<T>) {
            Number(static_cast<std::int64_t>(value));
        } else {
            Number(static_cast<std::uint64_t>(value));
        }
    }

    std::string* m_Out = nullptr;
    bool m_First = true;
    bool m_Ok = true;
};

// The same calls made on a record's JsonData, so that one field list serves both paths.
class JsonFieldWriter {
public:
    explicit JsonFieldWriter(JsonData& json) : m_Json(json) {}

    template <class T>
    void operator()(std::string_view key, const T& value) {
        m_Json[std::string(key)] = value;
    }

private:
    JsonData& m_Json;
};

} // namespace brumbix
