/*
 * Builds a flat JSON object by appending to a string the caller owns. Begin must come first, since
 * it sets the target that the other calls write through, and that string must outlive the last of
 * them. Each field call writes its key, with a comma if needed, and then its value; End adds the
 * brace and returns the flag that Text may have lowered.
 */
#include "framework/core/json/RecordWriter.h"

#include <cmath>
#include <fmt/format.h>

namespace brumbix {

void RecordWriter::Begin(std::string& out) {
    m_Out = &out;
    out.clear();
    out += '{';
    m_First = true;
    m_Ok = true;
}

bool RecordWriter::End() {
    *m_Out += '}';
    return m_Ok;
}

void RecordWriter::Key(std::string_view key) {
    if (!m_First) {
        *m_Out += ',';
    }
    m_First = false;
    Text(key);
    *m_Out += ':';
}

void RecordWriter::Text(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    *m_Out += '"';
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // The byte is left out and writing goes on, so the text stays well formed but incomplete;
        // the caller must drop it when End returns false. Keys pass through here as well, and the
        // flag stays down until the next Begin.
        if (byte >= 0x80) {
            m_Ok = false;
        } else if (c == '"' || c == '\\') {
            *m_Out += '\\';
            *m_Out += c;
        } else if (byte < 0x20) {
            // The escapes JsonData writes.
            switch (c) {
            case '\b':
                *m_Out += "\\b";
                break;
            case '\f':
                *m_Out += "\\f";
                break;
            case '\n':
                *m_Out += "\\n";
                break;
            case '\r':
                *m_Out += "\\r";
                break;
            case '\t':
                *m_Out += "\\t";
                break;
            default:
                *m_Out += "\\u00";
                *m_Out += kHex[byte >> 4];
                *m_Out += kHex[byte & 0xF];
            }
        } else {
            *m_Out += c;
        }
    }
    *m_Out += '"';
}

void RecordWriter::Number(std::int64_t value) {
    fmt::format_to(std::back_inserter(*m_Out), "{}", value);
}

void RecordWriter::Number(std::uint64_t value) {
    fmt::format_to(std::back_inserter(*m_Out), "{}", value);
}

void RecordWriter::operator()(std::string_view key, bool value) {
    Key(key);
    *m_Out += value ? "true" : "false";
}

void RecordWriter::operator()(std::string_view key, double value) {
    Key(key);
    if (!std::isfinite(value)) {
        // As JsonData writes a number it cannot hold.
        *m_Out += "null";
        return;
    }
    // The search below starts here, because earlier fields in the buffer may hold a point or an
    // "e". So 3.0, if formatted as "3", becomes "3.0", while "1e+30" is left alone.
    const std::size_t start = m_Out->size();
    fmt::format_to(std::back_inserter(*m_Out), "{}", value);
    // A whole number keeps its point, so that it reads back as a double.
    if (m_Out->find_first_of(".eE", start) == std::string::npos) {
        *m_Out += ".0";
    }
}

void RecordWriter::operator()(std::string_view key, std::string_view value) {
    Key(key);
    Text(value);
}

void RecordWriter::operator()(std::string_view key, const DateTime& value) {
    Key(key);
    *m_Out += '"';
    value.AppendJsonText(*m_Out);
    *m_Out += '"';
}

void RecordWriter::operator()(std::string_view key, std::int64_t value) {
    Key(key);
    Number(value);
}

void RecordWriter::operator()(std::string_view key, std::uint64_t value) {
    Key(key);
    Number(value);
}

} // namespace brumbix
