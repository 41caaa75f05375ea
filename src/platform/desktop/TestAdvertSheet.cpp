/*
 * Draws the full-screen advert sheet and passes its close button on to whoever showed it. The
 * objects are built at the first Show and then switched on and off, with Hide dropping the
 * callback. Handles are checked before use, because the world owns the objects and may destroy
 * them first.
 */
#include "platform/desktop/TestAdvertSheet.h"

#include "host/render/Color.h"
#include "host/render/TextLayout.h"
#include "host/scene/GameObject.h"
#include "host/scene/RectTransform.h"
#include "host/scene/World.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "platform/desktop/SheetWidgets.h"

namespace brumbix {

using SheetWidgets::Child;
using SheetWidgets::Label;

TestAdvertSheet::~TestAdvertSheet() {
    // The close button's handler captures this, so the sheet must not outlive this object.
    if (host::GameObject* sheet = m_Sheet.Get()) {
        sheet->DestroyImmediate();
    }
}

void TestAdvertSheet::Build() {
    // Opaque: nothing beneath it can be seen or pressed while it shows.
    host::GameObject& sheet =
        SheetWidgets::Sheet(m_World, kObjectName, kSortingOrder, host::Color{0.07f, 0.08f, 0.12f, 1.0f});

    host::GameObject& title = Child(sheet, "Title", {0.5f, 0.5f}, {0.0f, 260.0f}, {1000.0f, 160.0f});
    Label(title, kTitle, 96, host::Color{1.0f, 1.0f, 1.0f, 1.0f});
    host::GameObject& network = Child(sheet, "Network", {0.5f, 0.5f}, {0.0f, 130.0f}, {1000.0f, 80.0f});
    Label(network, "desktop test advert network", 40, host::Color{0.65f, 0.7f, 0.8f, 1.0f});
    host::GameObject& countdown = Child(sheet, "Countdown", {0.5f, 0.5f}, {0.0f, -80.0f}, {1000.0f, 140.0f});
    m_Countdown = host::Handle<host::Text>(&Label(countdown, "", 64, host::Color{1.0f, 0.78f, 0.2f, 1.0f}));

    host::GameObject& close = Child(sheet, "CloseBtn", {1.0f, 1.0f}, {-110.0f, -170.0f}, {140.0f, 140.0f});
    close.AddComponent<host::Image>().SetColor(host::Color{0.3f, 0.32f, 0.4f, 1.0f});
    close.AddComponent<host::Button>().OnClick().Add([this] {
        if (m_OnClose) {
            // Runs a copy, because the callback can lead to Hide, which clears m_OnClose while the
            // call is still in progress.
            const std::function<void()> onClose = m_OnClose;
            onClose();
        }
    });
    host::GameObject& cross = Child(close, "Text", {0.5f, 0.5f}, {0.0f, 0.0f}, {140.0f, 140.0f});
    Label(cross, "X", 72, host::Color{1.0f, 1.0f, 1.0f, 1.0f});
    m_Sheet = sheet.GetHandle();
}

void TestAdvertSheet::Show(bool rewarded, int seconds, std::function<void()> onClose) {
    // Builds at first use, and again if the sheet was destroyed since.
    if (m_Sheet.Get() == nullptr) {
        Build();
    }
    // Must be set before SetSecondsLeft, which picks its wording by it.
    m_Rewarded = rewarded;
    m_OnClose = std::move(onClose);
    SetSecondsLeft(seconds);
    m_Sheet.Get()->SetActive(true);
}

void TestAdvertSheet::SetSecondsLeft(int seconds) {
    if (host::Text* text = m_Countdown.Get()) {
        // Never shows a negative number: -1 reads as 0.
        const std::string left = std::to_string(seconds < 0 ? 0 : seconds);
        text->SetText(m_Rewarded ? "Reward in " + left + " s" : "Closes in " + left + " s");
    }
}

void TestAdvertSheet::Hide() {
    // A hidden sheet keeps no callback, so nothing it captured is held or run later.
    m_OnClose = nullptr;
    if (host::GameObject* sheet = m_Sheet.Get()) {
        sheet->SetActive(false);
    }
}

bool TestAdvertSheet::IsShown() const {
    const host::GameObject* sheet = m_Sheet.Get();
    return sheet != nullptr && sheet->ActiveSelf();
}

} // namespace brumbix
