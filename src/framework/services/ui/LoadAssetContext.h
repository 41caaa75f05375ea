/*
 * Carries one window load from UIManager::BeginLoadUI to LoadFinish, which moves the closures out,
 * returns the record to the pool and then calls the finish function.
 */
#pragma once

#include "framework/core/event/ObjectRef.h"
#include "framework/core/pool/IReference.h"

#include <functional>
#include <memory>

namespace brumbix {

namespace host {
class Template;
}

class UIPathData;

// What a window load carries to its completion. Pooled.
class LoadAssetContext final : public IReference {
public:
    using Action = std::function<void()>;
    using LoadUIFinish = std::function<void(const UIPathData& pathData,
                                            const std::shared_ptr<const host::Template>& uiTemplate,
                                            const Action& callback, ObjectRef userData)>;

    LoadAssetContext* Init(const UIPathData& data, LoadUIFinish finish, Action action, ObjectRef userData);
    // Empties all but the descriptor.
    void Clear() override;

    // Not owned: the descriptor must outlive the load, because the completion dereferences it.
    const UIPathData* pathData = nullptr;
    LoadUIFinish loadUIFinish;
    Action callback;
    ObjectRef param;
};

} // namespace brumbix
