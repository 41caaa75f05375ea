/*
 * Reads typed settings by key from either an nlohmann tree or a simdjson element. Visit looks the
 * key up and wraps the result in TreeValue or ParsedValue, which answer the same questions, so
 * each getter is one generic lambda serving both sources. An absent key quietly gives the
 * fallback; a value of the wrong kind gives it too but records an error through Fail. Callers
 * therefore have to look at the error to tell the two apart.
 */
#include "host/scene/ComponentSettings.h"

#include "host/scene/DomValue.h"

#include <cstdint>
#include <limits>

namespace brumbix::host {

namespace {

namespace dom = simdjson::dom;

using domvalue::ArrayOf;
using domvalue::ObjectOf;

constexpr auto kIntMin = std::numeric_limits<int>::min();
constexpr auto kIntMax = std::numeric_limits<int>::max();

// The few questions the getters ask of a value, answered for either tree; null: the key is absent.
class TreeValue {
public:
    // The other members dereference the pointer, so the bool conversion must be tested first, as
    // the getters do.
    explicit TreeValue(const nlohmann::json* value) : m_Value(value) {}
    explicit operator bool() const { return m_Value != nullptr; }

    bool IsBool() const { return m_Value->is_boolean(); }
    bool AsBool() const { return m_Value->get<bool>(); }
    bool IsString() const { return m_Value->is_string(); }
    std::string AsString() const { return m_Value->get<std::string>(); }
    bool IsNumber() const { return m_Value->is_number(); }
    float AsFloat() const { return m_Value->get<float>(); }
    bool IsArray() const { return m_Value->is_array(); }
    bool WholeInt(int& out) const {
        // Unsigned values are compared as unsigned: 18446744073709551615 read as a signed 64-bit
        // number would be -1 and seem to fit. Numbers written with a fraction, such as 3.0, are
        // refused.
        const bool fits = m_Value->is_number_unsigned()
                              ? m_Value->get<std::uint64_t>() <= static_cast<std::uint64_t>(kIntMax)
                              : m_Value->is_number_integer() && m_Value->get<std::int64_t>() >= kIntMin &&
                                    m_Value->get<std::int64_t>() <= kIntMax;
        out = fits ? static_cast<int>(m_Value->get<std::int64_t>()) : 0;
        return fits;
    }
    template <class Each>
    void ForEachItem(Each&& each) const {
        for (const nlohmann::json& item : *m_Value) {
            each(TreeValue(&item));
        }
    }

private:
    const nlohmann::json* m_Value;
};

class ParsedValue {
public:
    // A default element belongs to no document, so nothing may be asked of it while m_Present is
    // false. The As functions use value_unsafe, which skips the error check, so each must follow
    // its matching Is test.
    ParsedValue() = default;
    explicit ParsedValue(dom::element value) : m_Value(value), m_Present(true) {}
    explicit operator bool() const { return m_Present; }

    bool IsBool() const { return m_Value.type() == dom::element_type::BOOL; }
    bool AsBool() const { return m_Value.get_bool().value_unsafe(); }
    bool IsString() const { return m_Value.type() == dom::element_type::STRING; }
    std::string AsString() const { return std::string(m_Value.get_string().value_unsafe()); }
    bool IsNumber() const {
        // The parser gives numbers three separate types; leaving one out would refuse valid
        // settings. AsFloat treats whatever is not an integer as a double, and so depends on this
        // test.
        const dom::element_type type = m_Value.type();
        return type == dom::element_type::INT64 || type == dom::element_type::UINT64 ||
               type == dom::element_type::DOUBLE;
    }
    float AsFloat() const {
        switch (m_Value.type()) {
        case dom::element_type::INT64:
            return static_cast<float>(m_Value.get_int64().value_unsafe());
        case dom::element_type::UINT64:
            return static_cast<float>(m_Value.get_uint64().value_unsafe());
        default:
            return static_cast<float>(m_Value.get_double().value_unsafe());
        }
    }
    bool IsArray() const { return m_Value.type() == dom::element_type::ARRAY; }
    bool WholeInt(int& out) const {
        // The parser keeps unsigned only for values beyond the signed range, far beyond an int.
        out = 0;
        if (m_Value.type() != dom::element_type::INT64) {
            return false;
        }
        const std::int64_t value = m_Value.get_int64().value_unsafe();
        if (value < kIntMin || value > kIntMax) {
            return false;
        }
        out = static_cast<int>(value);
        return true;
    }
    template <class Each>
    void ForEachItem(Each&& each) const {
        for (dom::element item : ArrayOf(m_Value)) {
            each(ParsedValue(item));
        }
    }

private:
    dom::element m_Value;
    bool m_Present = false;
};

// Fills out with size numbers; false when the value is not an array of exactly that many numbers.
template <class Value>
bool ReadNumbers(const Value& value, float* out, std::size_t size) {
    // Tested before iterating, because an nlohmann object would hand out its member values as if
    // they were items.
    if (!value.IsArray()) {
        return false;
    }
    // Counting goes on past size so that a long array is noticed without writing beyond out: for
    // size 2, [1, 2, 3] stores two numbers, then fails on the third. On failure out may be partly
    // filled, so callers discard it.
    std::size_t count = 0;
    bool numbers = true;
    value.ForEachItem([&](const Value& item) {
        if (count < size && item.IsNumber()) {
            out[count] = item.AsFloat();
        } else {
            numbers = false;
        }
        ++count;
    });
    return numbers && count == size;
}

} // namespace

// Keeps a pointer to the caller's tree, which must outlive this object. A null m_Entry is what
// marks this kind of source later on.
ComponentSettings::ComponentSettings(const nlohmann::json& json, std::string where)
    : m_Json(&json), m_Where(std::move(where)) {}

ComponentSettings::ComponentSettings(Parsed parsed, std::string where)
    : m_Entry(&parsed.entry), m_Where(std::move(where)) {}

ComponentSettings::~ComponentSettings() = default;

// Calls read exactly once, even when the key is absent. Both branches must return the same type,
// as the return type is deduced, and members that call Visit must stand below this definition for
// the same reason.
template <class Read>
auto ComponentSettings::Visit(std::string_view key, Read&& read) const {
    if (m_Entry == nullptr) {
        const nlohmann::json* found = nullptr;
        // A source that is not an object reads as one without keys, so the getters give their
        // fallbacks and report nothing.
        if (m_Json->is_object()) {
            if (auto it = m_Json->find(key); it != m_Json->end()) {
                found = &*it;
            }
        }
        return read(TreeValue(found));
    }
    ParsedValue found;
    if (m_Entry->type() == dom::element_type::OBJECT) {
        // The last of a repeated key, as a JSON tree keeps it.
        for (const dom::key_value_pair field : ObjectOf(*m_Entry)) {
            if (field.key == key) {
                found = ParsedValue(field.value);
            }
        }
    }
    return read(found);
}

// An nlohmann source is returned as it is; a parsed one is converted on the first call and kept,
// so the reference stays valid between calls. That first call writes m_Converted although the
// method is const, so threads must not share it unguarded.
const nlohmann::json& ComponentSettings::Json() const {
    if (m_Entry == nullptr) {
        return *m_Json;
    }
    if (!m_Converted) {
        m_Converted = std::make_unique<nlohmann::json>(ToJson(*m_Entry));
    }
    return *m_Converted;
}

// A key whose value is null counts as present, and the typed getters then report it as the wrong
// kind.
bool ComponentSettings::Has(std::string_view key) const {
    return Visit(key, [](const auto& value) { return static_cast<bool>(value); });
}

// Without a where, the reader (the template loader) puts its own in front, spelled out only on failure.
void ComponentSettings::Fail(std::string_view message) {
    // The first error is kept and later ones are dropped, so reading can go on after a failure
    // without hiding its cause.
    if (m_Error.empty()) {
        m_Error = m_Where.empty() ? std::string(message) : m_Where + ": " + std::string(message);
    }
}

// For the key "size" and a where of "Label", the error reads: Label: "size" must be a whole
// number.
void ComponentSettings::WrongKind(std::string_view key, std::string_view wanted) {
    Fail("\"" + std::string(key) + "\" must be " + std::string(wanted));
}

// The numbers 0 and 1 are not taken as truth values; they count as the wrong kind.
bool ComponentSettings::Bool(std::string_view key, bool fallback) {
    return Visit(key, [&](const auto& value) {
        if (!value) {
            return fallback;
        }
        if (!value.IsBool()) {
            WrongKind(key, "true or false");
            return fallback;
        }
        return value.AsBool();
    });
}

int ComponentSettings::Int(std::string_view key, int fallback) {
    return Visit(key, [&](const auto& value) {
        int whole = 0;
        if (!value) {
            return fallback;
        }
        // Refuses fractions and anything outside int, so 2147483648 gives the fallback and an
        // error, not a wrapped value.
        if (!value.WholeInt(whole)) {
            WrongKind(key, "a whole number");
            return fallback;
        }
        return whole;
    });
}

float ComponentSettings::Float(std::string_view key, float fallback) {
    return Visit(key, [&](const auto& value) {
        if (!value) {
            return fallback;
        }
        // Whole numbers pass as well: 2 is read as 2.0.
        if (!value.IsNumber()) {
            WrongKind(key, "a number");
            return fallback;
        }
        return value.AsFloat();
    });
}

std::string ComponentSettings::String(std::string_view key, std::string fallback) {
    return Visit(key, [&](const auto& value) {
        if (!value) {
            // The lambda holds fallback by reference, so a plain return would copy it; the move
            // avoids that.
            return std::move(fallback);
        }
        if (!value.IsString()) {
            WrongKind(key, "a text");
            return std::move(fallback);
        }
        return value.AsString();
    });
}

Vector2 ComponentSettings::Vec2(std::string_view key, Vector2 fallback) {
    return Visit(key, [&](const auto& value) {
        float parts[2] = {};
        if (!value) {
            return fallback;
        }
        // The numbers go to a scratch array first, so a bad second one cannot produce a vector
        // that is half setting, half fallback.
        if (!ReadNumbers(value, parts, 2)) {
            WrongKind(key, "an array of 2 numbers");
            return fallback;
        }
        return Vector2{parts[0], parts[1]};
    });
}

Vector3 ComponentSettings::Vec3(std::string_view key, Vector3 fallback) {
    return Visit(key, [&](const auto& value) {
        float parts[3] = {};
        if (!value) {
            return fallback;
        }
        if (!ReadNumbers(value, parts, 3)) {
            WrongKind(key, "an array of 3 numbers");
            return fallback;
        }
        return Vector3{parts[0], parts[1], parts[2]};
    });
}

// Takes no fallback: an absent key gives an empty list without an error. One item that is not a
// text empties the whole list, so ["a", 1, "b"] returns nothing and records an error.
std::vector<std::string> ComponentSettings::Strings(std::string_view key) {
    return Visit(key, [&](const auto& value) {
        std::vector<std::string> result;
        if (!value) {
            return result;
        }
        bool texts = value.IsArray();
        if (texts) {
            value.ForEachItem([&](const auto& item) {
                // ForEachItem cannot stop early, so once texts is false the remaining items are
                // passed over.
                if (texts && item.IsString()) {
                    result.push_back(item.AsString());
                } else {
                    texts = false;
                }
            });
        }
        if (!texts) {
            WrongKind(key, "an array of texts");
            return std::vector<std::string>();
        }
        return result;
    });
}

// Copies the element recursively, one level of calls for each level of nesting, into a tree that
// no longer needs the parser's document.
nlohmann::json ToJson(const dom::element& value) {
    switch (value.type()) {
    case dom::element_type::OBJECT: {
        nlohmann::json object = nlohmann::json::object();
        for (const dom::key_value_pair field : ObjectOf(value)) {
            // Assignment lets the last of a repeated key win, which matches the lookup in Visit.
            object[std::string(field.key)] = ToJson(field.value);
        }
        return object;
    }
    case dom::element_type::ARRAY: {
        // Made an array explicitly, because a default nlohmann value is null and an empty array
        // would otherwise turn into null.
        nlohmann::json array = nlohmann::json::array();
        for (const dom::element item : ArrayOf(value)) {
            array.push_back(ToJson(item));
        }
        return array;
    }
    case dom::element_type::INT64: {
        // nlohmann reads a whole number without a sign as unsigned.
        const std::int64_t whole = value.get_int64().value_unsafe();
        // So 5 is stored as unsigned and -5 as signed, and code that asks for the number's type
        // sees what nlohmann's own parser would give.
        return whole >= 0 ? nlohmann::json(static_cast<std::uint64_t>(whole)) : nlohmann::json(whole);
    }
    case dom::element_type::UINT64:
        return value.get_uint64().value_unsafe();
    case dom::element_type::DOUBLE:
        return value.get_double().value_unsafe();
    case dom::element_type::STRING:
        return std::string(value.get_string().value_unsafe());
    case dom::element_type::BOOL:
        return value.get_bool().value_unsafe();
    case dom::element_type::NULL_VALUE:
        // A JSON null leaves the switch and becomes the null value returned below.
        break;
    }
    return nullptr;
}

} // namespace brumbix::host
