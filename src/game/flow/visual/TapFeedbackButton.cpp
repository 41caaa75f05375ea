/*
 * Finds the button named in the settings and holds one click listener on it, as a handle and a
 * token that are set and cleared together.
 */
#include "game/flow/visual/TapFeedbackButton.h"

#include "host/scene/ComponentSettings.h"
#include "host/scene/GameObject.h"
#include "host/ui/Button.h"

namespace brumbix {

void TapFeedbackButton::Read(host::ComponentSettings& settings) {
    m_Path.SetPath(settings.String("button"));
}

void TapFeedbackButton::ListenTo(host::GameObject& from, std::function<void()> onClick) {
    // Dropping the earlier listener first keeps a repeated Listen from firing OnClick twice per
    // click.
    Stop();
    host::GameObject* object = m_Path.Get(from);
    auto* button = object != nullptr ? object->GetComponent<host::Button>() : nullptr;
    if (button == nullptr) {
        return;
    }
    m_Button = host::Handle<host::Button>(button);
    m_Token = button->OnClick().Add(std::move(onClick));
}

void TapFeedbackButton::Stop() {
    // The handle yields null once the button is gone, so removal is tried only on a live button
    // with a real token.
    if (host::Button* button = m_Button.Get(); button != nullptr && m_Token >= 0) {
        button->OnClick().Remove(m_Token);
    }
    m_Button.Reset();
    m_Token = -1;
}

} // namespace brumbix
