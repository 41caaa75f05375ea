#pragma once

#include "debug/IDebuggerWindow.h"

#include <string_view>

namespace brumbix {

// The base of every overlay window but the console: its content in a scroll view, drawn as rows of a
// title and a value.
class ScrollableDebuggerWindowBase : public IDebuggerWindow {
public:
    static constexpr float TitleWidth = 240.0f;

    DebuggerManager* Manager() const override { return m_Manager; }
    void SetManager(DebuggerManager* manager) override { m_Manager = manager; }
    void Initialize(const std::vector<std::any>&) override {}
    void Shutdown() override {}
    void OnEnter() override {}
    void OnLeave() override {}
    void OnUpdate(float, float) override {}
    void OnDraw() override;

protected:
    virtual void OnDrawScrollableWindow() = 0;
    // One row: the title in a column of TitleWidth, then the content; both as text only.
    static void DrawItem(std::string_view title, std::string_view content);
    // A line of markup (bold and colours).
    void DrawLabel(std::string_view markup) const;

private:
    DebuggerManager* m_Manager = nullptr;
};

} // namespace brumbix
