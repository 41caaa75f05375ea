#pragma once

namespace brumbix {

// One step of the scene's speed and effect by role progress: from `Id` percent on.
struct SceneEffectData {
    int Id = 0;
    float Speed = 0;
    bool EffectIsOn = false;

    // The effect is on when `isOn` is 1.
    void Init(int stage, float speed, int isOn) {
        Id = stage;
        Speed = speed;
        EffectIsOn = isOn == 1;
    }
};

} // namespace brumbix
