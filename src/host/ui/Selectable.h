#pragma once

#include "host/render/Color.h"
#include "host/ui/ObjectPath.h"
#include "host/ui/PointerTarget.h"
#include "host/ui/UiElement.h"

namespace brumbix::host {

class Graphic;

// The colours a selectable tints its target graphic with, per state.
struct ColorBlock {
    Color normal{1.0f, 1.0f, 1.0f, 1.0f};
    Color highlighted{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressed{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    bool operator==(const ColorBlock&) const = default;
};

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

// Base of the widgets that take input (button, toggle, slider, dropdown): whether it is interactable,
// and the tint of its target graphic (the graphic on its own object unless set) for the state it is in.
// It takes input only while interactable and while every canvas group above allows it.
//
// Template settings: "interactable" (true), "transition" ("color" or "none"; "color"), "colors"
// ({"normal", "highlighted", "pressed", "disabled"}: colours), "targetGraphic" (a path from the object).
class Selectable : public UiElement, public PointerTarget {
public:
    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool value);
    // Interactable itself and allowed by its canvas groups.
    bool IsInteractable() const;

    const ColorBlock& Colors() const { return m_Colors; }
    void SetColors(const ColorBlock& colors);
    bool ColorTransition() const { return m_ColorTransition; }
    void SetColorTransition(bool value);
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    SelectionState State() const;

    std::uint16_t PointerEvents() const override;
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnCopied(const CopyMap& map) override;

protected:
    Selectable() = default;
    Selectable(const Selectable& other);

    void ReadSelectableSettings(ComponentSettings& settings);
    void OnUiEnable() override;
    void OnUiDisable() override;
    // Tints the target graphic for the present state.
    void UpdateVisual();
    bool IsPressed() const { return m_Pressed; }

private:
    bool m_Interactable = true;
    bool m_ColorTransition = true;
    ColorBlock m_Colors;
    ObjectRef m_TargetPath;
    Handle<Graphic> m_Target;
    bool m_TargetSet = false;
    bool m_Pressed = false;
    bool m_Hovered = false;
};

} // namespace brumbix::host
