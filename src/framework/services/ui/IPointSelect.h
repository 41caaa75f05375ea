#pragma once

namespace brumbix {

namespace host {
class GameObject;
}

// A logic object that hears the changes of the toggles that target its component.
class IPointSelect {
public:
    virtual void OnSelect(host::GameObject* toggled, bool value) = 0;

protected:
    ~IPointSelect() = default;
};

} // namespace brumbix
