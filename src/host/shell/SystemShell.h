#pragma once

#include "host/Result.h"

#include <functional>
#include <string>
#include <string_view>

namespace brumbix::host {

// The system's opener for web addresses and its clipboard. Only an absolute https address with a host
// and no spaces or control characters is opened, with SDL_OpenURL (which starts the desktop's opener
// without a shell). Without a window (a headless run or a test) nothing is handed to the system: the last
// address and text are kept for what reads them back.
class SystemShell {
public:
    // The system call; tests put a stand-in here.
    using Call = std::function<Result<void>(const std::string& value)>;

    static bool IsOpenableUrl(std::string_view url);

    Result<void> OpenUrl(std::string_view url);
    Result<void> SetClipboardText(std::string_view text);

    const std::string& LastOpened() const { return m_LastOpened; }
    const std::string& ClipboardText() const { return m_Clipboard; }

    void SetOpener(Call opener) { m_Opener = std::move(opener); }
    void SetClipboard(Call clipboard) { m_ClipboardCall = std::move(clipboard); }

private:
    std::string m_LastOpened;
    std::string m_Clipboard;
    Call m_Opener;
    Call m_ClipboardCall;
};

} // namespace brumbix::host
