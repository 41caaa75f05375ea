#pragma once

#include "host/ui/Listeners.h"
#include "host/ui/ObjectPath.h"
#include "host/ui/Selectable.h"

#include <string>
#include <vector>

namespace brumbix::host {

// A choice among texts. Its caption shows the chosen one; a click opens the list (the template object,
// kept hidden): one copy of its "Item" object per option, each labelled by the first text inside it and
// marked by its toggle when it is the chosen one. Choosing an item, or tapping anywhere outside the list,
// closes it. A change of the chosen index, from the list or from code, tells the listeners, except
// through SetValueWithoutNotify.
//
// Template settings: those of Selectable, "options" (texts), "value" (0), "captionText" (a path to a
// Text), "template" (a path to the list object, which holds an object named "Item" with a Button or a
// Toggle).
class Dropdown final : public CopyableComponent<Dropdown, Selectable> {
public:
    // The list and the blocker behind it draw above every other canvas.
    static constexpr int kListSortingOrder = 30000;

    Dropdown() = default;
    Dropdown(const Dropdown& other);

    void ReadSettings(ComponentSettings& settings) override;

    const std::vector<std::string>& Options() const { return m_Options; }
    void SetOptions(std::vector<std::string> options);
    void AddOptions(const std::vector<std::string>& options);
    void ClearOptions();
    int Value() const { return m_Value; }
    // Clamped to the options.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    Listeners<int>& OnValueChanged() { return m_OnValueChanged; }
    // Shows the chosen option's text in the caption.
    void RefreshShownValue();

    bool IsExpanded() const { return m_Expanded; }
    void Show();
    void Hide();

    std::uint16_t PointerEvents() const override;
    void OnPointerClick(PointerEventData& data) override;
    void OnCopied(const CopyMap& map) override;

protected:
    void OnUiEnable() override;
    void OnUiDisable() override;
    void OnDestroy() override;

private:
    void Set(int value, bool notify);
    void Choose(int index);
    GameObject* MakeBlocker(GameObject& list);

    std::vector<std::string> m_Options;
    int m_Value = 0;
    ObjectRef m_Caption;
    ObjectRef m_Template;
    std::vector<Handle<GameObject>> m_Items;
    Handle<GameObject> m_Blocker;
    bool m_Expanded = false;
    Listeners<int> m_OnValueChanged;
};

} // namespace brumbix::host
