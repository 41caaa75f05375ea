/*
 * Carries console lines from a listener into a list that ImGui draws. A line passes two stages:
 * the listener puts it in m_Inbox under a mutex, then Drain sends it through OnLogMessageReceived
 * into m_Logs, which has no lock and belongs to the thread that drains and draws. m_SelectedNode
 * points straight into m_Logs, so code that removes nodes must also clear it. The checkboxes edit
 * the public flags, and each flag has an m_Last twin by which OnUpdate finds what to save.
 */
#include "debug/ConsoleWindow.h"

#include "debug/DebuggerManager.h"
#include "framework/core/registry/GameEntry.h"
#include "host/Clock.h"
#include "host/HostServices.h"
#include "host/PreferencesStore.h"

#include <fmt/format.h>
#include <imgui.h>

namespace brumbix {
namespace {

LoggerLevel LevelOf(host::ConsoleLevel type) {
    switch (type) {
    case host::ConsoleLevel::Error:
        return LoggerLevel::Error;
    case host::ConsoleLevel::Warning:
        return LoggerLevel::Warn;
    case host::ConsoleLevel::Plain:
        return LoggerLevel::Info;
    }
    return LoggerLevel::Info;
}

// Without a store, or when GetInt falls back to the 1 passed here, the flag is on, which matches
// the defaults of the fields.
bool ReadFlag(host::PreferencesStore* preferences, const char* key) {
    return preferences == nullptr || preferences->GetInt(key, 1) != 0;
}

// The saved copy moves on even without a store, so a change made then is not written later unless
// the flag changes again.
void SaveFlag(host::PreferencesStore* preferences, const char* key, bool value, bool& saved) {
    if (value != saved) {
        saved = value;
        if (preferences != nullptr) {
            preferences->SetInt(key, value ? 1 : 0);
        }
    }
}

} // namespace

// The listener captures this, so it must be removed before the members go. Token 0 means not
// listening; Shutdown resets it, and the removal is then not repeated here.
ConsoleWindow::~ConsoleWindow() {
    if (m_ListenerToken != 0) {
        host::RemoveConsoleListener(m_ListenerToken);
    }
}

host::PreferencesStore* ConsoleWindow::Preferences() const {
    return m_Manager != nullptr ? &m_Manager->Host().Preferences() : nullptr;
}

void ConsoleWindow::Initialize(const std::vector<std::any>&) {
    if (m_ListenerToken == 0) {
        // Runs on the thread that printed the line, so it touches nothing but the inbox, under its
        // lock. The token test above keeps a second Initialize from adding a second listener.
        m_ListenerToken = host::AddConsoleListener([this](host::ConsoleLevel level, std::string_view text) {
            std::lock_guard lock(m_InboxMutex);
            m_Inbox.push_back({SafeText(text, kMaxLineBytes), level});
        });
    }
    host::PreferencesStore* preferences = Preferences();
    // Flag and twin start equal, so the first OnUpdate writes nothing. The manager has to be set
    // before this, or the stored values are not read.
    m_LastLockScroll = LockScroll = ReadFlag(preferences, kLockScrollKey);
    m_LastInfoFilter = InfoFilter = ReadFlag(preferences, kInfoFilterKey);
    m_LastWarningFilter = WarningFilter = ReadFlag(preferences, kWarningFilterKey);
    m_LastErrorFilter = ErrorFilter = ReadFlag(preferences, kErrorFilterKey);
    m_LastFatalFilter = FatalFilter = ReadFlag(preferences, kFatalFilterKey);
}

void ConsoleWindow::Shutdown() {
    // The listener goes first, so that new lines do not refill the inbox after it is emptied. With
    // the token back at 0, Initialize can listen again.
    if (m_ListenerToken != 0) {
        host::RemoveConsoleListener(m_ListenerToken);
        m_ListenerToken = 0;
    }
    Clear();
    std::lock_guard lock(m_InboxMutex);
    m_Inbox.clear();
}

void ConsoleWindow::Drain() {
    std::vector<Arrived> arrived;
    {
        // The swap keeps the lock short. The lines are handled without it because a console print
        // made meanwhile on this thread would enter the listener and lock the same mutex twice.
        std::lock_guard lock(m_InboxMutex);
        arrived.swap(m_Inbox);
    }
    for (Arrived& line : arrived) {
        OnLogMessageReceived(line.message, {}, line.type);
    }
}

void ConsoleWindow::OnLogMessageReceived(std::string_view message, std::string_view stackTrace,
                                         host::ConsoleLevel type) {
    LogNode& node = m_Logs.emplace_back();
    node.LogType = LevelOf(type);
    node.Message = SafeText(message, kMaxLineBytes);
    node.StackTrace = SafeText(stackTrace, kMaxLineBytes);
    // This is the time the line joined the list, not when it was printed; lines drained together
    // get nearly equal times. Without a registry the time is 0.
    node.LogTime = GameEntry::Exists() ? GameEntry::Host().WallClock().LocalNowTicks() : 0;
    // A loop, since MaxLine may have been lowered by more than one. The clamp comes before the
    // cast: -1 cast directly would become a huge limit and stop the trimming, while 0 drops even
    // the line just added. Adding at the back and removing at the front of a deque leaves pointers
    // to the other nodes valid, so only the front node can take the selection with it.
    while (m_Logs.size() > static_cast<std::size_t>(std::max(0, MaxLine))) {
        if (m_SelectedNode == &m_Logs.front()) {
            m_SelectedNode = nullptr;
        }
        m_Logs.pop_front();
    }
}

void ConsoleWindow::Clear() {
    m_Logs.clear();
    m_SelectedNode = nullptr;
}

// Counts the lines held, whatever the filters hide, so an unticked box still shows its number.
// Debug lines count as Info, as they do in Passes.
void ConsoleWindow::RefreshCount() {
    m_InfoCount = m_WarningCount = m_ErrorCount = m_FatalCount = 0;
    for (const LogNode& node : m_Logs) {
        switch (node.LogType) {
        case LoggerLevel::Debug:
        case LoggerLevel::Info:
            ++m_InfoCount;
            break;
        case LoggerLevel::Warn:
            ++m_WarningCount;
            break;
        case LoggerLevel::Error:
            ++m_ErrorCount;
            break;
        case LoggerLevel::Fatal:
            ++m_FatalCount;
            break;
        }
    }
}

bool ConsoleWindow::Passes(const LogNode& node) const {
    switch (node.LogType) {
    case LoggerLevel::Debug:
    case LoggerLevel::Info:
        return InfoFilter;
    case LoggerLevel::Warn:
        return WarningFilter;
    case LoggerLevel::Error:
        return ErrorFilter;
    case LoggerLevel::Fatal:
        return FatalFilter;
    }
    return true;
}

// The pointers lead into m_Logs and last until their node is trimmed or cleared.
std::vector<const LogNode*> ConsoleWindow::ShownLogs() const {
    std::vector<const LogNode*> shown;
    for (const LogNode& node : m_Logs) {
        if (Passes(node)) {
            shown.push_back(&node);
        }
    }
    return shown;
}

void ConsoleWindow::Select(const LogNode* node) {
    m_SelectedNode = node == m_SelectedNode ? nullptr : node;
}

DebugColor ConsoleWindow::GetLogStringColor(LoggerLevel level) const {
    switch (level) {
    case LoggerLevel::Debug:
    case LoggerLevel::Info:
        return InfoColor;
    case LoggerLevel::Warn:
        return WarningColor;
    case LoggerLevel::Error:
        return ErrorColor;
    case LoggerLevel::Fatal:
        return FatalColor;
    }
    return DebugColor{};
}

// With the default colours an error reads <color=#ff0000ff>[12:30:05.042] text</color>. The
// message goes in unescaped, so markup of its own stays markup.
std::string ConsoleWindow::GetLogString(const LogNode& node) const {
    return fmt::format("<color=#{0}>{1}{2}</color>", HexOf(GetLogStringColor(node.LogType)),
                       FormatTicks(node.LogTime, DateTimeFormat), node.Message);
}

void ConsoleWindow::OnUpdate(float, float) {
    host::PreferencesStore* preferences = Preferences();
    SaveFlag(preferences, kLockScrollKey, LockScroll, m_LastLockScroll);
    SaveFlag(preferences, kInfoFilterKey, InfoFilter, m_LastInfoFilter);
    SaveFlag(preferences, kWarningFilterKey, WarningFilter, m_LastWarningFilter);
    SaveFlag(preferences, kErrorFilterKey, ErrorFilter, m_LastErrorFilter);
    SaveFlag(preferences, kFatalFilterKey, FatalFilter, m_LastFatalFilter);
}

void ConsoleWindow::OnDraw() {
    RefreshCount();
    if (ImGui::Button("Clear All", ImVec2(100.0f, 0.0f))) {
        Clear();
    }
    ImGui::SameLine();
    ImGui::Checkbox("Lock Scroll", &LockScroll);
    const std::string info = fmt::format("Info ({0})", m_InfoCount);
    const std::string warning = fmt::format("Warning ({0})", m_WarningCount);
    const std::string error = fmt::format("Error ({0})", m_ErrorCount);
    const std::string fatal = fmt::format("Fatal ({0})", m_FatalCount);
    ImGui::SameLine();
    ImGui::Checkbox(info.c_str(), &InfoFilter);
    ImGui::SameLine();
    ImGui::Checkbox(warning.c_str(), &WarningFilter);
    ImGui::SameLine();
    ImGui::Checkbox(error.c_str(), &ErrorFilter);
    ImGui::SameLine();
    ImGui::Checkbox(fatal.c_str(), &FatalFilter);

    // Leaves room below the list for the 100-unit detail pane and one row of spacing; a negative
    // child height means "up to this far from the bottom".
    const float detail = 100.0f + ImGui::GetFrameHeightWithSpacing();
    ImGui::BeginChild("logs", ImVec2(0.0f, -detail), true, ImGuiWindowFlags_HorizontalScrollbar);
    bool selectedShown = false;
    int index = 0;
    for (const LogNode* node : ShownLogs()) {
        const bool selected = node == m_SelectedNode;
        selectedShown = selectedShown || selected;
        // Every row uses the same "##line" label, so the pushed index is what tells the rows
        // apart.
        ImGui::PushID(index++);
        const DebugColor color = GetLogStringColor(node->LogType);
        ImGui::PushStyleColor(ImGuiCol_Text, IM_COL32(color.r, color.g, color.b, color.a));
        // The time and the message are drawn as text: a line's own markup or format signs mean nothing.
        // (Not as a label either: "##" in a label hides what follows it.)
        const std::string line = FormatTicks(node->LogTime, DateTimeFormat) + node->Message;
        // The selectable is drawn with an empty label, then the cursor returns to its start so
        // that the text lands on top of it.
        const ImVec2 at = ImGui::GetCursorPos();
        if (ImGui::Selectable("##line", selected, ImGuiSelectableFlags_AllowItemOverlap,
                              ImVec2(0.0f, ImGui::GetTextLineHeight()))) {
            Select(node);
            // The tap may have dropped the selection instead of making one, so the flag follows
            // the new state.
            selectedShown = m_SelectedNode != nullptr;
        }
        ImGui::SetCursorPos(at);
        ImGui::TextUnformatted(line.data(), line.data() + line.size());
        ImGui::PopStyleColor();
        ImGui::PopID();
    }
    // A picked line that a filter now hides is dropped, which also empties the detail pane;
    // ticking the filter again does not bring it back.
    if (!selectedShown) {
        m_SelectedNode = nullptr;
    }
    // Called after the last row and on every frame, so the list is held at its end while the box
    // is ticked.
    if (LockScroll) {
        ImGui::SetScrollHereY(1.0f);
    }
    ImGui::EndChild();

    ImGui::BeginChild("detail", ImVec2(0.0f, 100.0f), true);
    if (m_SelectedNode != nullptr) {
        const DebugColor color = GetLogStringColor(m_SelectedNode->LogType);
        ImGui::PushStyleColor(ImGuiCol_Text, IM_COL32(color.r, color.g, color.b, color.a));
        if (m_Manager != nullptr && m_Manager->Gui().BoldFont() != nullptr) {
            ImGui::PushFont(m_Manager->Gui().BoldFont());
            // Passed as an argument to "%s", so percent signs in a message are printed and not
            // read as formats.
            ImGui::TextWrapped("%s", m_SelectedNode->Message.c_str());
            ImGui::PopFont();
        } else {
            ImGui::TextWrapped("%s", m_SelectedNode->Message.c_str());
        }
        ImGui::PopStyleColor();
        ImGui::TextUnformatted(m_SelectedNode->StackTrace.c_str());
    }
    ImGui::EndChild();
}

} // namespace brumbix
