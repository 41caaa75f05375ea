#pragma once

namespace brumbix {

namespace host {
class GameObject;
}

// A logic object that hears pointer presses (true) and releases (false) bound to its component.
class IPointPress {
public:
    virtual void OnPress(host::GameObject* pressed, bool isPress) = 0;

protected:
    ~IPointPress() = default;
};

} // namespace brumbix
