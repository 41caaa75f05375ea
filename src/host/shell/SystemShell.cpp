/*
 * Opens web addresses and sets the clipboard through SDL. Both calls first keep their text in a
 * member, then hand it to a callback if one is set, and reach SDL only when its video subsystem is
 * running; without it they succeed having just stored the text. An address must pass IsOpenableUrl
 * before any of this.
 */
#include "host/shell/SystemShell.h"

#include <SDL.h>

namespace brumbix::host {

namespace {

constexpr std::string_view kScheme = "https://";

bool VideoIsUp() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

} // namespace

bool SystemShell::IsOpenableUrl(std::string_view url) {
    if (url.size() <= kScheme.size() || url.size() > 2048) {
        return false;
    }
    // Compared without regard to case; the length test above keeps the index in range.
    for (std::size_t i = 0; i < kScheme.size(); ++i) {
        if (static_cast<char>(SDL_tolower(static_cast<unsigned char>(url[i]))) != kScheme[i]) {
            return false;
        }
    }
    for (const char c : url) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7F || c == '\\' || c == '"' || c == '\'' || c == '`') {
            return false;
        }
    }
    const std::string_view rest = url.substr(kScheme.size());
    // With no /, ? or # the end is npos and substr takes everything. The host follows the last @:
    // for user@:443 it is :443, which has no name and is refused.
    const std::size_t end = rest.find_first_of("/?#");
    const std::string_view authority = rest.substr(0, end);
    const std::size_t at = authority.rfind('@');
    const std::string_view host = at == std::string_view::npos ? authority : authority.substr(at + 1);
    return !host.empty() && host.front() != ':' && host.front() != '.';
}

Result<void> SystemShell::OpenUrl(std::string_view url) {
    if (!IsOpenableUrl(url)) {
        return Fail("not an absolute https address: \"" + std::string(url.substr(0, 80)) + "\"");
    }
    // Stays set even when opening fails, and gives SDL the terminated string it needs.
    m_LastOpened = std::string(url);
    if (m_Opener) {
        return m_Opener(m_LastOpened);
    }
    if (!VideoIsUp()) {
        return {};
    }
    if (SDL_OpenURL(m_LastOpened.c_str()) != 0) {
        return Fail(std::string("the system could not open it: ") + SDL_GetError());
    }
    return {};
}

Result<void> SystemShell::SetClipboardText(std::string_view text) {
    m_Clipboard = std::string(text);
    if (m_ClipboardCall) {
        return m_ClipboardCall(m_Clipboard);
    }
    if (!VideoIsUp()) {
        return {};
    }
    if (SDL_SetClipboardText(m_Clipboard.c_str()) != 0) {
        return Fail(std::string("the clipboard refused the text: ") + SDL_GetError());
    }
    return {};
}

} // namespace brumbix::host
