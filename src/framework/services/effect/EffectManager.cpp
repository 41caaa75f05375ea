/*
 * Shows effects in the scene in two ways. PlayEffect asks the pool for an instance and passes an
 * EffectParam along as user data; LoadAssetFinish later reads the parent from it, places the
 * instance and gives the EffectParam back. The coin and diamond calls skip the pool: they copy a
 * prefab at once and start the collect component found on the copy.
 */
#include "framework/services/effect/EffectManager.h"

#include "framework/core/pool/ReferencePool.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/services/effect/EffectParam.h"
#include "framework/services/effect/ICurrencyCollect.h"
#include "framework/services/pool/PoolManager.h"
#include "host/HostServices.h"
#include "host/scene/GameObject.h"
#include "host/scene/RectTransform.h"
#include "host/scene/World.h"
#include "host/ui/UiSystem.h"

namespace brumbix {

EffectManager& GameEntry::Effect() {
    return static_cast<EffectManager&>(Slot(ModuleSlot::Effect));
}

void EffectManager::PlayEffect(host::GameObject* parent, const std::string& assetPath) {
    auto* param = ReferencePool::Acquire<EffectParam>();
    param->Init(parent, assetPath);
    // On false the param is given back here; otherwise LoadAssetFinish does it, so it is released
    // on one path only.
    if (!GameEntry::Pool().LoadInstance(assetPath, param, &EffectManager::LoadAssetFinish)) {
        ReferencePool::Release(param);
    }
}

void EffectManager::LoadAssetFinish(host::GameObject* instance, const std::any& userData) {
    // The pointer form of any_cast yields null for another type instead of throwing, so foreign
    // user data is ignored.
    EffectParam* const* param = std::any_cast<EffectParam*>(&userData);
    if (param == nullptr || *param == nullptr) {
        return;
    }
    // Without an instance there is nothing to place, but the param still has to go back below.
    if (instance != nullptr) {
        if (host::GameObject* parent = (*param)->Parent()) {
            instance->SetParent(parent, false);
            instance->SetActive(true);
        } else {
            // The place it was meant for has gone meanwhile: it waits in its pool instead.
            GameEntry::Pool().Release((*param)->AssetPath(), instance);
        }
    }
    // Comes last, because the parent and the asset path are read from the param until here.
    ReferencePool::Release(*param);
}

ICurrencyCollect* EffectManager::PlayCoinEffect(host::GameObject* parent, const host::GameObject& prefab,
                                                int coinCount, host::Vector3 from, host::Vector3 to) {
    return PlayCurrencyEffect(parent, prefab, coinCount, from, to);
}

ICurrencyCollect* EffectManager::PlayDiamondEffect(host::GameObject* parent, const host::GameObject& prefab,
                                                   int coinCount, host::Vector3 from, host::Vector3 to) {
    return PlayCurrencyEffect(parent, prefab, coinCount, from, to);
}

// Shared by coins and diamonds, which differ only in the prefab the caller passes.
ICurrencyCollect* EffectManager::PlayCurrencyEffect(host::GameObject* parent, const host::GameObject& prefab,
                                                    int coinCount, host::Vector3 from, host::Vector3 to) {
    host::GameObject* copy = GameEntry::Host().SceneWorld().Instantiate(prefab, parent);
    // Null therefore means either that no copy was made or that the copy has no collect component.
    if (copy == nullptr) {
        return nullptr;
    }
    copy->GetTransform().SetLocalScale(host::Vector3::One());
    // A widget copy is laid out first, so that the layout takes the placement as a move.
    if (copy->GetRectTransform() != nullptr) {
        GameEntry::Host().Ui().EnsureLayout();
    }
    copy->GetTransform().SetPosition(from);
    if (auto* collect = copy->GetComponent<ICurrencyCollect>()) {
        collect->StartCollect(coinCount, to);
        return collect;
    }
    return nullptr;
}

} // namespace brumbix
