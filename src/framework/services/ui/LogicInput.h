#pragma once

#include "framework/services/ui/IPointClick.h"
#include "framework/services/ui/IPointPress.h"
#include "framework/services/ui/IPointSelect.h"

namespace brumbix {

namespace host {
class GameObject;
}

// The input interfaces a window's or widget's logic object implements, found once, and the forwarding of
// clicks, toggles and presses to them; what the logic does not implement is dropped.
struct LogicInput {
    template <class Logic>
    void Find(Logic* logic) {
        click = dynamic_cast<IPointClick*>(logic);
        select = dynamic_cast<IPointSelect*>(logic);
        press = dynamic_cast<IPointPress*>(logic);
    }
    void OnClick(host::GameObject* clicked) const {
        if (click != nullptr) {
            click->OnClick(clicked);
        }
    }
    void OnSelect(host::GameObject* toggled, bool value) const {
        if (select != nullptr) {
            select->OnSelect(toggled, value);
        }
    }
    void OnPress(host::GameObject* pressed, bool isPress) const {
        if (press != nullptr) {
            press->OnPress(pressed, isPress);
        }
    }

    IPointClick* click = nullptr;
    IPointSelect* select = nullptr;
    IPointPress* press = nullptr;
};

} // namespace brumbix
