/*
 * Fills a pooled window entry and empties it again, so that a record waiting in the pool refers to
 * no object, descriptor or component.
 */
#include "framework/services/ui/UILayerData.h"

#include "framework/services/ui/VexelWindow.h"

namespace brumbix {

UILayerData* UILayerData::Init(host::GameObject* object, const UIPathData* data, VexelWindow* component) {
    windowObject = object;
    pathData = data;
    window = component;
    return this;
}

void UILayerData::Clear() {
    windowObject.Reset();
    pathData = nullptr;
    window.Reset();
}

} // namespace brumbix
