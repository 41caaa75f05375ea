#pragma once

#include "host/scene/Vector2.h"

namespace brumbix::host {

class GameObject;

// One pointer's state as an event reaches a target. Positions are screen pixels from the lower-left
// corner, y up (the space of a root canvas's world positions).
struct PointerEventData {
    int pointerId = 0; // 0: the mouse; 1 and up: touches
    Vector2 position;
    Vector2 delta;                   // since the pointer's last event
    Vector2 pressPosition;           // where it went down
    Vector2 scrollDelta;             // the wheel's turn (up: positive y), for Scroll
    GameObject* hitObject = nullptr; // the top widget under the pointer now (may be null)
    GameObject* pressHit = nullptr;  // the top widget under it when it went down
    bool dragging = false;
    bool eligibleForClick = false;
    bool used = false; // a target may mark it, for targets after it
};

} // namespace brumbix::host
