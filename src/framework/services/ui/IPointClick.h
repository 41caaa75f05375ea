#pragma once

namespace brumbix {

namespace host {
class GameObject;
}

// A logic object that hears clicks on the buttons that target its component.
class IPointClick {
public:
    virtual void OnClick(host::GameObject* clicked) = 0;

protected:
    ~IPointClick() = default;
};

} // namespace brumbix
