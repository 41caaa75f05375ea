/*
 * Builds a modal payment prompt out of scene objects and routes its two buttons to callbacks
 * supplied by the caller. The first Show builds the object tree; later calls reuse it, changing
 * only the texts and the callbacks and making it active again. A button press goes through Answer,
 * which takes out the chosen callback, hides the sheet and only then runs the callback. The scene
 * objects are reached through handles, which are tested for null before use.
 */
#include "platform/desktop/TestStoreSheet.h"

#include "host/render/Color.h"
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

namespace {

constexpr host::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

} // namespace

// The button handlers capture this, so the scene objects must not outlive this one. Nothing is
// destroyed if the sheet was never built.
TestStoreSheet::~TestStoreSheet() {
    if (host::GameObject* sheet = m_Sheet.Get()) {
        sheet->DestroyImmediate();
    }
}

void TestStoreSheet::Build() {
    // Dimmed: only the sheet's buttons can be pressed while it shows.
    host::GameObject& sheet =
        SheetWidgets::Sheet(m_World, kObjectName, kSortingOrder, host::Color{0.0f, 0.0f, 0.0f, 0.6f});

    host::GameObject& panel = Child(sheet, "Panel", {0.5f, 0.0f}, {0.0f, 430.0f}, {1080.0f, 860.0f});
    panel.AddComponent<host::Image>().SetColor(host::Color{0.96f, 0.96f, 0.97f, 1.0f});
    Label(Child(panel, "Title", {0.5f, 1.0f}, {0.0f, -90.0f}, {1000.0f, 100.0f}), kTitle, 56,
          host::Color{0.35f, 0.37f, 0.42f, 1.0f});
    // The name and price labels start empty and are kept as handles, because Show fills them anew
    // for each product.
    m_Name = host::Handle<host::Text>(
        &Label(Child(panel, "Name", {0.5f, 1.0f}, {0.0f, -240.0f}, {1000.0f, 120.0f}), "", 72,
               host::Color{0.1f, 0.1f, 0.12f, 1.0f}));
    m_Price = host::Handle<host::Text>(
        &Label(Child(panel, "Price", {0.5f, 1.0f}, {0.0f, -370.0f}, {1000.0f, 100.0f}), "", 64,
               host::Color{0.1f, 0.45f, 0.2f, 1.0f}));

    host::GameObject& buy = Child(panel, "BuyBtn", {0.5f, 0.0f}, {0.0f, 300.0f}, {880.0f, 150.0f});
    buy.AddComponent<host::Image>().SetColor(host::Color{0.1f, 0.45f, 0.85f, 1.0f});
    buy.AddComponent<host::Button>().OnClick().Add([this] { Answer(true); });
    Label(Child(buy, "Text", {0.5f, 0.5f}, {0.0f, 0.0f}, {880.0f, 150.0f}), "Buy", 60, kWhite);

    host::GameObject& cancel = Child(panel, "CancelBtn", {0.5f, 0.0f}, {0.0f, 120.0f}, {880.0f, 130.0f});
    cancel.AddComponent<host::Image>().SetColor(host::Color{0.8f, 0.81f, 0.84f, 1.0f});
    cancel.AddComponent<host::Button>().OnClick().Add([this] { Answer(false); });
    Label(Child(cancel, "Text", {0.5f, 0.5f}, {0.0f, 0.0f}, {880.0f, 130.0f}), "Cancel", 54,
          host::Color{0.2f, 0.2f, 0.24f, 1.0f});
    m_Sheet = sheet.GetHandle();
}

void TestStoreSheet::Show(const std::string& name, const std::string& price, std::function<void()> onBuy,
                          std::function<void()> onCancel) {
    if (m_Sheet.Get() == nullptr) {
        Build();
    }
    // Replaces the callbacks of any earlier Show that is still unanswered; those are dropped
    // without being run.
    m_OnBuy = std::move(onBuy);
    m_OnCancel = std::move(onCancel);
    if (host::Text* text = m_Name.Get()) {
        text->SetText(name);
    }
    if (host::Text* text = m_Price.Get()) {
        text->SetText(price);
    }
    m_Sheet.Get()->SetActive(true);
}

void TestStoreSheet::Answer(bool buy) {
    // Moved into a local because Hide clears both members. It also lets the callback call Show
    // again: the new callbacks are stored after the clearing and survive.
    const std::function<void()> answer = buy ? std::move(m_OnBuy) : std::move(m_OnCancel);
    Hide();
    if (answer) {
        answer();
    }
}

// Called directly, this closes the sheet without an answer: neither callback runs.
void TestStoreSheet::Hide() {
    m_OnBuy = nullptr;
    m_OnCancel = nullptr;
    if (host::GameObject* sheet = m_Sheet.Get()) {
        sheet->SetActive(false);
    }
}

bool TestStoreSheet::IsShown() const {
    const host::GameObject* sheet = m_Sheet.Get();
    // The null test makes this false before the first Show, when no sheet exists yet.
    return sheet != nullptr && sheet->ActiveSelf();
}

} // namespace brumbix
