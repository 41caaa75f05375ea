/*
 * Keeps a tree of named windows, resolving a path one name at a time: each group handles the first
 * name and passes the rest to the child group found or made there. Enter, leave and update calls
 * travel the other way of choosing, down the selected index of each group to a single leaf. Names
 * and windows are parallel lists, so an index taken from one is valid in the other.
 */
#include "debug/DebuggerWindowGroup.h"

#include <fmt/format.h>

namespace brumbix {
namespace {

// Splits at the first '/', unless there is none or it ends the path: then the whole path is one name.
bool SplitPath(const std::string& path, std::string& head, std::string& rest) {
    // "Profiler/Memory/All" gives the head "Profiler" and the rest "Memory/All". "Console/" stays
    // one name, slash included, so rest is never empty when this returns true.
    const std::size_t slash = path.find('/');
    if (slash == std::string::npos || slash + 1 == path.size()) {
        head = path;
        rest.clear();
        return false;
    }
    head = path.substr(0, slash);
    rest = path.substr(slash + 1);
    return true;
}

} // namespace

void DebuggerWindowGroup::Shutdown() {
    // Child groups are in this list too, so the shutdown reaches the whole subtree. m_OwnGroups is
    // cleared last because the list holds bare pointers into it.
    for (auto& [name, window] : m_DebuggerWindows) {
        window->Shutdown();
    }
    m_DebuggerWindows.clear();
    m_DebuggerWindowNames.clear();
    m_OwnGroups.clear();
}

IDebuggerWindow* DebuggerWindowGroup::SelectedWindow() const {
    // SetSelectedIndex does not check its argument, so the range is checked here. An empty group,
    // with its index at 0, gives null.
    if (m_SelectedIndex < 0 || m_SelectedIndex >= DebuggerWindowCount()) {
        return nullptr;
    }
    return m_DebuggerWindows[static_cast<std::size_t>(m_SelectedIndex)].second;
}

void DebuggerWindowGroup::OnEnter() {
    if (IDebuggerWindow* window = SelectedWindow()) {
        window->OnEnter();
    }
}

void DebuggerWindowGroup::OnLeave() {
    if (IDebuggerWindow* window = SelectedWindow()) {
        window->OnLeave();
    }
}

void DebuggerWindowGroup::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    if (IDebuggerWindow* window = SelectedWindow()) {
        window->OnUpdate(elapseSeconds, realElapseSeconds);
    }
}

IDebuggerWindow* DebuggerWindowGroup::InternalGetDebuggerWindow(const std::string& name) const {
    for (const auto& [entry, window] : m_DebuggerWindows) {
        if (entry == name) {
            return window;
        }
    }
    return nullptr;
}

void DebuggerWindowGroup::RefreshDebuggerWindowNames() {
    // Must follow every addition to m_DebuggerWindows, since the tab row reads names by window
    // index.
    m_DebuggerWindowNames.clear();
    for (const auto& [name, window] : m_DebuggerWindows) {
        m_DebuggerWindowNames.push_back(name);
    }
}

host::Result<IDebuggerWindow*> DebuggerWindowGroup::GetDebuggerWindow(const std::string& path) const {
    if (path.empty()) {
        return static_cast<IDebuggerWindow*>(nullptr);
    }
    std::string head;
    std::string rest;
    if (!SplitPath(path, head, rest)) {
        return InternalGetDebuggerWindow(head);
    }
    IDebuggerWindow* found = InternalGetDebuggerWindow(head);
    // An unknown name is a successful result holding null; only a path that goes on below a plain
    // window fails.
    if (found == nullptr) {
        return static_cast<IDebuggerWindow*>(nullptr);
    }
    auto* group = dynamic_cast<IDebuggerWindowGroup*>(found);
    if (group == nullptr) {
        return host::Fail("Debugger window '" + head + "' is not a debugger window group.");
    }
    return group->GetDebuggerWindow(rest);
}

host::Result<void> DebuggerWindowGroup::RegisterDebuggerWindow(const std::string& path,
                                                               IDebuggerWindow* window) {
    if (path.empty()) {
        return host::Fail("Path is invalid.");
    }
    std::string head;
    std::string rest;
    if (!SplitPath(path, head, rest)) {
        if (InternalGetDebuggerWindow(head) != nullptr) {
            return host::Fail(fmt::format("Debugger window '{0}' has been registered.", head));
        }
        m_DebuggerWindows.emplace_back(head, window);
        RefreshDebuggerWindowNames();
        return {};
    }
    if (IDebuggerWindow* found = InternalGetDebuggerWindow(head)) {
        auto* group = dynamic_cast<IDebuggerWindowGroup*>(found);
        if (group == nullptr) {
            return host::Fail("Debugger window has been registered, can not create debugger window group.");
        }
        return group->RegisterDebuggerWindow(rest, window);
    }
    auto group = std::make_unique<DebuggerWindowGroup>();
    // Set before the recursion, so that groups made further down inherit the same manager.
    group->SetManager(m_Manager);
    DebuggerWindowGroup& made = *group;
    m_OwnGroups.push_back(std::move(group));
    m_DebuggerWindows.emplace_back(head, &made);
    RefreshDebuggerWindowNames();
    // This cannot fail: rest is not empty and the new group has no names to clash with, so no
    // empty group is left behind.
    return made.RegisterDebuggerWindow(rest, window);
}

} // namespace brumbix
