#pragma once

#include "framework/core/registry/GameModule.h"
#include "host/scene/Vector3.h"

#include <any>
#include <string>

namespace brumbix {

namespace host {
class GameObject;
}
class ICurrencyCollect;

// Plays pooled effects under a parent, and the coin and diamond effects that fly to their counter.
// Main thread only.
class EffectManager final : public GameModule {
public:
    // Takes an object of the effect's pool and, once it is there, places it under parent and activates it.
    void PlayEffect(host::GameObject* parent, const std::string& assetPath);
    // A copy of prefab (not pooled) under parent, at scale 1 and world position from, whose currency-collect
    // component is started with (coinCount, to); that component, or null when the copy has none.
    ICurrencyCollect* PlayCoinEffect(host::GameObject* parent, const host::GameObject& prefab, int coinCount,
                                     host::Vector3 from, host::Vector3 to);
    ICurrencyCollect* PlayDiamondEffect(host::GameObject* parent, const host::GameObject& prefab,
                                        int coinCount, host::Vector3 from, host::Vector3 to);

private:
    static void LoadAssetFinish(host::GameObject* instance, const std::any& userData);
    static ICurrencyCollect* PlayCurrencyEffect(host::GameObject* parent, const host::GameObject& prefab,
                                                int coinCount, host::Vector3 from, host::Vector3 to);
};

} // namespace brumbix
