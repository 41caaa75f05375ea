#pragma once

namespace brumbix {

namespace host {
class GameObject;
}

// A window logic object told when one of its template's tweens reaches its end.
class ITweenPlayFinish {
public:
    virtual void OnPlayTweenFinish(host::GameObject* tweened) = 0;

protected:
    ~ITweenPlayFinish() = default;
};

} // namespace brumbix
