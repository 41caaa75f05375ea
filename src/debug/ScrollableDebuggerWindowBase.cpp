#include "debug/ScrollableDebuggerWindowBase.h"

#include "debug/DebuggerManager.h"

#include <imgui.h>

namespace brumbix {

void ScrollableDebuggerWindowBase::OnDraw() {
    ImGui::BeginChild("scroll", ImVec2(0.0f, 0.0f), false);
    OnDrawScrollableWindow();
    ImGui::EndChild();
}

void ScrollableDebuggerWindowBase::DrawItem(std::string_view title, std::string_view content) {
    ImGui::TextUnformatted(title.data(), title.data() + title.size());
    ImGui::SameLine(TitleWidth);
    ImGui::TextUnformatted(content.data(), content.data() + content.size());
}

void ScrollableDebuggerWindowBase::DrawLabel(std::string_view markup) const {
    if (m_Manager != nullptr) {
        m_Manager->Gui().RichText(markup);
    }
}

} // namespace brumbix
