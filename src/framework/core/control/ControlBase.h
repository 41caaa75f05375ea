#pragma once

namespace brumbix {

// Base of every control: an object that applies game rules while it is entered, typically by subscribing
// to events in OnEnter and unsubscribing in OnExit. The hooks are empty here.
class ControlBase {
public:
    virtual ~ControlBase() = default;

    void Init() { OnInit(); }
    void Enter() { OnEnter(); }
    // Runs OnExit, then cancels every timer the control added as their owner.
    void Exit();

protected:
    virtual void OnInit() {}
    virtual void OnEnter() {}
    virtual void OnExit() {}
};

} // namespace brumbix
