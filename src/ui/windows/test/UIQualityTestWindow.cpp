/*
 * Turns two dropdowns into application events: one sends a rendering width, the other a bloom
 * switch. OnOpen adds the listeners and OnClose removes them, with a token for each that is -1
 * while nothing is registered. The window changes no setting itself.
 */
#include "ui/windows/test/UIQualityTestWindow.h"

#include "framework/core/event/EventManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/services/ui/UIManager.h"
#include "framework/services/ui/VexelBridge.h"
#include "game/state/event/ApplicationEvent.h"
#include "host/scene/GameObject.h"
#include "host/ui/Button.h"
#include "host/ui/Dropdown.h"

#include <array>

namespace brumbix {

BRUMBIX_REGISTER_UI(UIQualityTestWindow);

namespace {

// The position in this array is the dropdown index, so the entries must keep the same order as the
// options.
constexpr std::array<int, 6> kWidths{0, 640, 720, 840, 960, 1080};

template <class T>
bool Is(const BoundWidget<T>& widget, const host::GameObject* object) {
    return widget && &widget->GetGameObject() == object;
}

// The token is reset even if the dropdown is already unbound, so the next OnOpen can register
// again.
void Drop(const BoundWidget<host::Dropdown>& dropdown, int& token) {
    if (host::Dropdown* d = dropdown.Get(); d != nullptr && token >= 0) {
        d->OnValueChanged().Remove(token);
    }
    token = -1;
}

} // namespace

const WidgetTable<UIQualityTestWindow>& UIQualityTestWindow::Widgets() {
    using W = WidgetTable<UIQualityTestWindow>;
    static const W table{
        W::Bind<BridgeList::Buttons, &UIQualityTestWindow::m_CloseBtn>(0),
        W::Bind<BridgeList::Dropdowns, &UIQualityTestWindow::m_QualityDropdown>(0),
        W::Bind<BridgeList::Dropdowns, &UIQualityTestWindow::m_BloomDropdown>(1),
    };
    return table;
}

// Index 2 gives 720; an index outside the array, such as -1 or 6, gives 0, the same as the first
// option.
int UIQualityTestWindow::WidthOf(int index) {
    return index >= 0 && index < static_cast<int>(kWidths.size()) ? kWidths[static_cast<std::size_t>(index)]
                                                                  : 0;
}

void UIQualityTestWindow::InitWidget() {
    Widgets().BindAll(*this, BaseBridge());
}

void UIQualityTestWindow::DestroyWidget() {
    Widgets().ResetAll(*this);
}

void UIQualityTestWindow::OnOpen(ObjectRef userData) {
    UIWindow::OnOpen(userData);
    // The token test keeps a repeated OnOpen from adding a second listener, which would fire each
    // event twice.
    if (host::Dropdown* quality = m_QualityDropdown.Get(); quality != nullptr && m_QualityListener < 0) {
        m_QualityListener = quality->OnValueChanged().Add([this](int index) { OnChangeQuality(index); });
    }
    if (host::Dropdown* bloom = m_BloomDropdown.Get(); bloom != nullptr && m_BloomListener < 0) {
        m_BloomListener = bloom->OnValueChanged().Add([this](int index) { OnChangeBloom(index); });
    }
}

// The listeners capture this, so they are removed while the dropdowns are still bound and before
// the base class closes the window.
void UIQualityTestWindow::OnClose() {
    Drop(m_QualityDropdown, m_QualityListener);
    Drop(m_BloomDropdown, m_BloomListener);
    UIWindow::OnClose();
}

void UIQualityTestWindow::OnChangeQuality(int index) {
    GameEntry::Event().Fire(this, ApplicationEvent::ScreenResolution, WidthOf(index));
}

void UIQualityTestWindow::OnChangeBloom(int index) {
    // The event carries a bool: the first option sends true and any other sends false.
    GameEntry::Event().Fire(this, ApplicationEvent::CameraBloom, index == 0);
}

void UIQualityTestWindow::OnClick(host::GameObject* clicked) {
    if (Is(m_CloseBtn, clicked)) {
        GameEntry::UI().CloseWindowInstance(this);
    }
}

} // namespace brumbix
