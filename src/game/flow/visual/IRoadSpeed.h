#pragma once

namespace brumbix {

// The moving road under the vehicle, as the main window drives it: its speed follows the role's progress,
// and taps show its speed effect for a while.
class IRoadSpeed {
public:
    virtual void SetRoadSpeedTimeScale(float timeScale) = 0;
    virtual void ShowFX(bool show) = 0;

    // The road of the scene shown last; none while no scene has one. The road sets and clears it.
    static IRoadSpeed* Instance() { return s_Instance; }
    static void SetInstance(IRoadSpeed* road) { s_Instance = road; }

protected:
    ~IRoadSpeed() = default;

private:
    static inline IRoadSpeed* s_Instance = nullptr;
};

} // namespace brumbix
