#pragma once

#include "debug/DebugText.h"
#include "debug/IDebuggerWindow.h"
#include "framework/core/log/LogNode.h"
#include "host/Console.h"

#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace brumbix::host {
class PreferencesStore;
}

namespace brumbix {

// The overlay's log console: the last MaxLine lines of the engine's console, by level, with filters
// that are kept in the preferences store and a detail pane for the line picked. Lines are held as
// text only (made valid UTF-8 and cut at kMaxLineBytes); they arrive from any thread and join the list
// on the main thread, at the next update.
class ConsoleWindow final : public IDebuggerWindow {
public:
    static constexpr std::size_t kMaxLineBytes = 2048;
    static constexpr const char* kLockScrollKey = "Debugger.Console.LockScroll";
    static constexpr const char* kInfoFilterKey = "Debugger.Console.InfoFilter";
    static constexpr const char* kWarningFilterKey = "Debugger.Console.WarningFilter";
    static constexpr const char* kErrorFilterKey = "Debugger.Console.ErrorFilter";
    static constexpr const char* kFatalFilterKey = "Debugger.Console.FatalFilter";

    ConsoleWindow() = default;
    ~ConsoleWindow() override;
    ConsoleWindow(const ConsoleWindow&) = delete;
    ConsoleWindow& operator=(const ConsoleWindow&) = delete;

    DebuggerManager* Manager() const override { return m_Manager; }
    void SetManager(DebuggerManager* manager) override { m_Manager = manager; }
    // Starts listening to the console and reads the filters from the preferences.
    void Initialize(const std::vector<std::any>& args) override;
    void Shutdown() override;
    void OnEnter() override {}
    void OnLeave() override {}
    // Writes the flags that changed to the preferences.
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnDraw() override;

    // Takes in what arrived since the last call (the manager calls it every frame).
    void Drain();
    void OnLogMessageReceived(std::string_view message, std::string_view stackTrace, host::ConsoleLevel type);
    void Clear();
    void RefreshCount();

    // The list, oldest first.
    const std::deque<LogNode>& Logs() const { return m_Logs; }
    // The entries the filters let through, oldest first.
    std::vector<const LogNode*> ShownLogs() const;
    const LogNode* SelectedNode() const { return m_SelectedNode; }
    // Picks an entry as a tap on its line does: a second tap on the picked one drops it.
    void Select(const LogNode* node);

    std::string GetLogString(const LogNode& node) const;
    DebugColor GetLogStringColor(LoggerLevel level) const;

    bool LockScroll = true;
    int MaxLine = 300;
    std::string DateTimeFormat = "[HH:mm:ss.fff] ";
    bool InfoFilter = true;
    bool WarningFilter = true;
    bool ErrorFilter = true;
    bool FatalFilter = true;
    DebugColor InfoColor{255, 255, 255, 255};
    DebugColor WarningColor{255, 235, 4, 255};
    DebugColor ErrorColor{255, 0, 0, 255};
    DebugColor FatalColor{178, 51, 51, 255};

    int InfoCount() const { return m_InfoCount; }
    int WarningCount() const { return m_WarningCount; }
    int ErrorCount() const { return m_ErrorCount; }
    int FatalCount() const { return m_FatalCount; }

private:
    struct Arrived {
        std::string message;
        host::ConsoleLevel type;
    };
    bool Passes(const LogNode& node) const;
    host::PreferencesStore* Preferences() const;

    DebuggerManager* m_Manager = nullptr;
    std::deque<LogNode> m_Logs;
    const LogNode* m_SelectedNode = nullptr;
    int m_InfoCount = 0;
    int m_WarningCount = 0;
    int m_ErrorCount = 0;
    int m_FatalCount = 0;
    bool m_LastLockScroll = true;
    bool m_LastInfoFilter = true;
    bool m_LastWarningFilter = true;
    bool m_LastErrorFilter = true;
    bool m_LastFatalFilter = true;
    int m_ListenerToken = 0;
    std::mutex m_InboxMutex;
    std::vector<Arrived> m_Inbox;
};

} // namespace brumbix
