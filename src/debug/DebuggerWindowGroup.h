#pragma once

#include "debug/IDebuggerWindow.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace brumbix {

// A node of the overlay's tree of tabs: its windows in the order they came, by unique names. A path
// "A/B/C" makes the groups A and B on the way. Only the selected window is entered, left and updated.
// The group owns the groups it makes; the windows registered are owned by their manager.
class DebuggerWindowGroup final : public IDebuggerWindowGroup {
public:
    DebuggerManager* Manager() const override { return m_Manager; }
    void SetManager(DebuggerManager* manager) override { m_Manager = manager; }
    void Initialize(const std::vector<std::any>&) override {}
    // Shuts every window down, in order, and forgets them.
    void Shutdown() override;
    void OnEnter() override;
    void OnLeave() override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnDraw() override {}

    int DebuggerWindowCount() const override { return static_cast<int>(m_DebuggerWindows.size()); }
    int SelectedIndex() const override { return m_SelectedIndex; }
    void SetSelectedIndex(int index) override { m_SelectedIndex = index; }
    IDebuggerWindow* SelectedWindow() const override;
    const std::vector<std::string>& GetDebuggerWindowNames() const override { return m_DebuggerWindowNames; }
    [[nodiscard]] host::Result<IDebuggerWindow*> GetDebuggerWindow(const std::string& path) const override;
    [[nodiscard]] host::Result<void> RegisterDebuggerWindow(const std::string& path,
                                                            IDebuggerWindow* window) override;

private:
    IDebuggerWindow* InternalGetDebuggerWindow(const std::string& name) const;
    void RefreshDebuggerWindowNames();

    DebuggerManager* m_Manager = nullptr;
    std::vector<std::pair<std::string, IDebuggerWindow*>> m_DebuggerWindows;
    std::vector<std::unique_ptr<DebuggerWindowGroup>> m_OwnGroups;
    int m_SelectedIndex = 0;
    std::vector<std::string> m_DebuggerWindowNames;
};

} // namespace brumbix
