#pragma once

namespace brumbix::host {

class GameObject;

// A component that template tweens tell when they reach their end (a window's component, say).
class TweenFinishTarget {
public:
    virtual void OnTweenPlayFinish(GameObject& tweened) = 0;

protected:
    ~TweenFinishTarget() = default;
};

} // namespace brumbix::host
