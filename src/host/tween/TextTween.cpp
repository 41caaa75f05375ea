/*
 * Shows a growing part of a text without cutting a tag or a UTF-8 character. Parse splits the text
 * once into tags and the offsets where characters end; Apply turns progress into a character
 * count, and Build cuts at that offset and closes what is open. Tag names are views into m_Text,
 * so the text and its parse must change together, as Retype does.
 */
#include "host/tween/TextTween.h"

#include <cmath>
#include <utility>

namespace brumbix::host {

namespace {

bool IsTagNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The length of a tag starting at text[at] ('<'), or 0 when none starts there; name receives its name.
std::size_t TagLength(std::string_view text, std::size_t at, bool& closing, std::string_view& name) {
    std::size_t i = at + 1;
    closing = i < text.size() && text[i] == '/';
    if (closing) {
        ++i;
    }
    const std::size_t nameBegin = i;
    while (i < text.size() && IsTagNameChar(text[i])) {
        ++i;
    }
    // No name, or nothing after it: "<3" gives 0 and is typed as plain text.
    if (i == nameBegin || i >= text.size()) {
        return 0;
    }
    name = text.substr(nameBegin, i - nameBegin);
    if (text[i] == '=' && !closing) {
        // A new '<' ends the search, so an unclosed value cannot swallow the tag that follows it.
        while (i < text.size() && text[i] != '>' && text[i] != '<') {
            ++i;
        }
    }
    if (i >= text.size() || text[i] != '>') {
        return 0;
    }
    return i + 1 - at;
}

// The length comes from the lead byte alone. A stray continuation byte (0x80 to 0xBF) counts as
// one character, so Parse still moves on.
std::size_t CodePointLength(unsigned char lead) {
    if (lead >= 0xF0) {
        return 4;
    }
    if (lead >= 0xE0) {
        return 3;
    }
    if (lead >= 0xC0) {
        return 2;
    }
    return 1;
}

} // namespace

TextTween::TextTween(const HandleTarget* target, Setter set, std::string text, float duration)
    : Tween(duration, target), m_Set(std::move(set)), m_Text(std::move(text)) {
    Parse();
    m_Shown.reserve(m_Text.size() + 32);
}

void TextTween::Retype(std::string_view text) {
    m_Text.assign(text);
    m_Tags.clear();
    m_Stops.clear();
    Parse();
    // A count no text reaches, so the next Apply calls the setter even if the number of characters
    // is unchanged.
    m_LastVisible = static_cast<std::size_t>(-1);
}

void TextTween::Parse() {
    const std::string_view text = m_Text;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            bool closing = false;
            std::string_view name;
            if (const std::size_t length = TagLength(text, i, closing, name); length > 0) {
                m_Tags.push_back({i, i + length, closing, name});
                i += length;
                continue;
            }
        }
        const std::size_t step = CodePointLength(static_cast<unsigned char>(text[i]));
        // A sequence cut short by the end of the text stops at the end.
        i = i + step > text.size() ? text.size() : i + step;
        m_Stops.push_back(i);
    }
}

// For "<b>Hi</b>" the stops are 4 and 5. With one visible character the cut is 4, "b" is open, and
// the result is "<b>H</b>".
void TextTween::Build(std::size_t visible, std::string& out) const {
    out.clear();
    if (visible == 0 || m_Stops.empty()) {
        return;
    }
    // Tags hold no visible character, so every tag before the cut ends before it too.
    const std::size_t cut = m_Stops[(visible > m_Stops.size() ? m_Stops.size() : visible) - 1];
    m_Open.clear();
    for (const Tag& tag : m_Tags) {
        if (tag.begin >= cut) {
            break;
        }
        if (!tag.closing) {
            // A closing tag that does not match the innermost open one is ignored.
            m_Open.push_back(tag.name);
        } else if (!m_Open.empty() && m_Open.back() == tag.name) {
            m_Open.pop_back();
        }
    }
    out.append(m_Text, 0, cut);
    for (auto it = m_Open.rbegin(); it != m_Open.rend(); ++it) {
        out += "</";
        out.append(it->data(), it->size());
        out += '>';
    }
}

std::string TextTween::Prefix(std::size_t visible) const {
    std::string out;
    Build(visible, out);
    return out;
}

void TextTween::Apply(float progress) {
    const float clamped = progress < 0.0f ? 0.0f : (progress > 1.0f ? 1.0f : progress);
    const auto visible = static_cast<std::size_t>(std::floor(clamped * static_cast<float>(m_Stops.size())));
    // The setter is called when the count changes, not on each tick: with 10 characters, progress
    // 0.31 and 0.37 both give 3.
    if (visible == m_LastVisible) {
        return;
    }
    m_LastVisible = visible;
    // Also true at once for a text with no visible characters, since 0 >= 0.
    if (visible >= m_Stops.size()) {
        // The whole text, as given, trailing tags included.
        m_Set(m_Text);
        return;
    }
    Build(visible, m_Shown);
    m_Set(m_Shown);
}

} // namespace brumbix::host
