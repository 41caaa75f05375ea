/*
 * Keeps a chosen index within a list of texts and runs the popup that picks it. Show fills the
 * list with item copies, opens it and puts a full-screen blocker behind it; a press on an item
 * goes to Choose, one on the blocker to Hide. Index changes from items, SetValue and SetOptions
 * meet in Set, which clamps, updates the caption and then notifies. m_Expanded tells whether the
 * list is open and guards both Show and Hide against running twice.
 */
#include "host/ui/Dropdown.h"

#include "host/scene/ComponentRegistry.h"
#include "host/scene/GameObject.h"
#include "host/scene/World.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "host/ui/Toggle.h"
#include "host/ui/UiSettings.h"

#include <algorithm>

namespace brumbix::host {

BRUMBIX_REGISTER_COMPONENT(Dropdown);

// A copy takes the options, the value and the two references. Items, blocker, open state and
// listeners start afresh, since they belong to the source's own list.
Dropdown::Dropdown(const Dropdown& other)
    : CopyableComponent(other), m_Options(other.m_Options), m_Value(other.m_Value),
      m_Caption(other.m_Caption), m_Template(other.m_Template) {}

void Dropdown::ReadSettings(ComponentSettings& settings) {
    CheckKeys(settings, {"interactable", "transition", "colors", "targetGraphic", "options", "value",
                         "captionText", "template"});
    ReadSelectableSettings(settings);
    m_Options = settings.Strings("options");
    m_Value = settings.Int("value", 0);
    // Index 0 passes even without options; with three options, 0 to 2 pass and 3 fails.
    if (m_Value < 0 || (m_Value > 0 && m_Value >= static_cast<int>(m_Options.size()))) {
        settings.Fail("\"value\" must index the options");
    }
    m_Caption.SetPath(settings.String("captionText"));
    m_Template.SetPath(settings.String("template"));
}

void Dropdown::OnCopied(const CopyMap& map) {
    Selectable::OnCopied(map);
    m_Caption.OnCopied(map);
    m_Template.OnCopied(map);
}

// The old index is clamped to the new options: index 4 with two new texts becomes 1 and the
// listeners hear of it. If the index still fits they are not told, even when the text there
// differs.
void Dropdown::SetOptions(std::vector<std::string> options) {
    m_Options = std::move(options);
    Set(m_Value, true);
}

void Dropdown::AddOptions(const std::vector<std::string>& options) {
    m_Options.insert(m_Options.end(), options.begin(), options.end());
    RefreshShownValue();
}

// Resets the index directly, not through Set, so listeners are not told.
void Dropdown::ClearOptions() {
    m_Options.clear();
    m_Value = 0;
    RefreshShownValue();
}

void Dropdown::SetValue(int value) {
    Set(value, true);
}

void Dropdown::SetValueWithoutNotify(int value) {
    Set(value, false);
}

void Dropdown::Set(int value, bool notify) {
    // The empty case has to be split off, because std::clamp must not get an upper bound of -1
    // below its lower bound of 0.
    value = m_Options.empty() ? 0 : std::clamp(value, 0, static_cast<int>(m_Options.size()) - 1);
    const bool changed = value != m_Value;
    m_Value = value;
    RefreshShownValue();
    if (changed && notify) {
        m_OnValueChanged.Invoke(m_Value);
    }
}

void Dropdown::RefreshShownValue() {
    if (Text* caption = m_Caption.GetComponent<Text>(GetGameObject())) {
        caption->SetText(m_Options.empty() ? std::string() : m_Options[static_cast<std::size_t>(m_Value)]);
    }
}

void Dropdown::OnUiEnable() {
    Selectable::OnUiEnable();
    RefreshShownValue();
}

// The blocker hangs under the topmost canvas, not under the dropdown, so it has to be removed here
// or it would go on covering the screen.
void Dropdown::OnUiDisable() {
    Hide();
    Selectable::OnUiDisable();
}

void Dropdown::OnDestroy() {
    if (GameObject* blocker = m_Blocker.Get()) {
        blocker->Destroy();
    }
}

std::uint16_t Dropdown::PointerEvents() const {
    return Selectable::PointerEvents() | PointerBit(PointerEvent::Click);
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) {
        return;
    }
    if (m_Expanded) {
        Hide();
    } else {
        Show();
    }
}

void Dropdown::Show() {
    GameObject* list = m_Template.Get(GetGameObject());
    World* world = GetWorld();
    if (m_Expanded || list == nullptr || world == nullptr || m_Options.empty() || !IsActiveAndEnabled()) {
        return;
    }
    // Copies go under the prototype's parent, so the prototype must lie below the list; a list
    // that is itself the "Item" would get its copies outside the object that Hide switches off.
    GameObject* prototype = list->Name() == "Item" ? nullptr : list->FindDeep("Item");
    if (prototype == nullptr || prototype->Parent() == nullptr) {
        return;
    }
    prototype->SetActive(false);
    Canvas& canvas = list->GetOrAddComponent<Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(kListSortingOrder);
    // Listeners hold a handle instead of a pointer, so a press after the dropdown is gone finds
    // null and does nothing.
    const Handle<Dropdown> self(this);
    for (std::size_t i = 0; i < m_Options.size(); ++i) {
        // Items are kept between openings and made only where none is left: three kept items and
        // five options mean two new ones. Listeners are added only on creation, so a reused item
        // does not choose twice.
        if (i >= m_Items.size() || !m_Items[i]) {
            GameObject* item = world->Instantiate(*prototype, prototype->Parent());
            if (item == nullptr) {
                return;
            }
            const int index = static_cast<int>(i);
            if (auto* toggle = item->GetComponent<Toggle>()) {
                toggle->SetGroup(nullptr);
                // A change either way counts as a choice, so the new state is ignored. Changes
                // while the list is closed or still being filled are dropped by the IsExpanded
                // test.
                toggle->OnValueChanged().Add([self, index](bool) {
                    if (Dropdown* dropdown = self.Get(); dropdown != nullptr && dropdown->IsExpanded()) {
                        dropdown->Choose(index);
                    }
                });
            } else if (auto* button = item->GetComponent<Button>()) {
                button->OnClick().Add([self, index] {
                    if (Dropdown* dropdown = self.Get()) {
                        dropdown->Choose(index);
                    }
                });
            }
            if (i < m_Items.size()) {
                m_Items[i] = Handle<GameObject>(item);
            } else {
                m_Items.emplace_back(item);
            }
        }
        GameObject* item = m_Items[i].Get();
        item->SetActive(true);
        if (Text* label = item->GetComponentInChildren<Text>(true)) {
            label->SetText(m_Options[i]);
        }
        if (auto* toggle = item->GetComponent<Toggle>()) {
            toggle->SetIsOnWithoutNotify(static_cast<int>(i) == m_Value);
        }
    }
    // Surplus items are hidden, not destroyed: going from five options to three switches off items
    // 3 and 4 until they are needed again.
    for (std::size_t i = m_Options.size(); i < m_Items.size(); ++i) {
        if (GameObject* item = m_Items[i].Get()) {
            item->SetActive(false);
        }
    }
    m_Expanded = true;
    list->SetActive(true);
    m_Blocker = Handle<GameObject>(MakeBlocker(*list));
}

GameObject* Dropdown::MakeBlocker(GameObject& list) {
    // Under the topmost canvas, covering it, just below the list.
    GameObject* root = nullptr;
    // The walk runs to the top and overwrites root at each canvas, which leaves the outermost one.
    // The list is skipped because Show has given it a canvas of its own.
    for (GameObject* at = &list; at != nullptr; at = at->Parent()) {
        if (at != &list && at->GetComponent<Canvas>() != nullptr) {
            root = at;
        }
    }
    World* world = GetWorld();
    if (root == nullptr || world == nullptr) {
        return nullptr;
    }
    GameObject& blocker = world->CreateObject("Blocker", root, TransformKind::Rect);
    blocker.GetRectTransform()->Stretch();
    Canvas& canvas = blocker.AddComponent<Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(kListSortingOrder - 1);
    // Invisible, but it gives ray casts a graphic to find, so that presses outside the list reach
    // the button.
    blocker.AddComponent<Image>().SetColor(Color::Clear());
    const Handle<Dropdown> self(this);
    blocker.AddComponent<Button>().OnClick().Add([self] {
        if (Dropdown* dropdown = self.Get()) {
            dropdown->Hide();
        }
    });
    return &blocker;
}

// The list closes first, so listeners told by SetValue see a dropdown that is already shut.
void Dropdown::Choose(int index) {
    Hide();
    SetValue(index);
}

void Dropdown::Hide() {
    if (!m_Expanded) {
        return;
    }
    m_Expanded = false;
    if (GameObject* list = m_Template.Get(GetGameObject())) {
        list->SetActive(false);
    }
    if (GameObject* blocker = m_Blocker.Get()) {
        blocker->Destroy();
    }
    m_Blocker.Reset();
}

} // namespace brumbix::host
