/*
 * Answers which object or component of a copied tree stands for a given source one, by binary
 * search over recorded object pairs and, for components, by position on the owner's copy.
 */
#include "host/scene/CopyMap.h"

#include "host/scene/GameObject.h"

#include <algorithm>
#include <functional>

namespace brumbix::host {

GameObject* CopyMap::Copied(const GameObject* source) const {
    if (source == nullptr) {
        return nullptr;
    }
    // Sorted on the first question only: most copies are never asked.
    if (!m_Sorted) {
        std::sort(m_Pairs.begin(), m_Pairs.end(), [](const auto& a, const auto& b) {
            // std::less orders unrelated pointers totally, which a plain < does not promise; the
            // search below must use the same order.
            return std::less<const GameObject*>()(a.first, b.first);
        });
        m_Sorted = true;
    }
    auto it =
        std::lower_bound(m_Pairs.begin(), m_Pairs.end(), source, [](const auto& pair, const GameObject* key) {
            return std::less<const GameObject*>()(pair.first, key);
        });
    return it != m_Pairs.end() && it->first == source ? it->second : nullptr;
}

Component* CopyMap::CopiedComponent(const Component* source) const {
    if (source == nullptr) {
        return nullptr;
    }
    const GameObject& owner = source->GetGameObject();
    GameObject* copy = Copied(&owner);
    if (copy == nullptr) {
        return nullptr;
    }
    // The transform lives outside m_Components, so the index loop would miss it.
    if (source == owner.m_Transform.get()) {
        return copy->m_Transform.get();
    }
    // Matching by index relies on both lists having the same order.
    for (std::size_t i = 0; i < owner.m_Components.size() && i < copy->m_Components.size(); ++i) {
        if (owner.m_Components[i].get() == source) {
            return copy->m_Components[i].get();
        }
    }
    return nullptr;
}

} // namespace brumbix::host
