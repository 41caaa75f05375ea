/*
 * Fills and empties the pooled record of one window load; Clear drops both closures so that a
 * waiting record keeps none of their captures alive.
 */
#include "framework/services/ui/LoadAssetContext.h"

namespace brumbix {

LoadAssetContext* LoadAssetContext::Init(const UIPathData& data, LoadUIFinish finish, Action action,
                                         ObjectRef userData) {
    pathData = &data;
    loadUIFinish = std::move(finish);
    callback = std::move(action);
    param = userData;
    return this;
}

void LoadAssetContext::Clear() {
    callback = nullptr;
    param = nullptr;
    loadUIFinish = nullptr;
}

} // namespace brumbix
