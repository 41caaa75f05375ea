#pragma once

#include "framework/core/pool/IReference.h"
#include "host/scene/GameObject.h"
#include "host/scene/Handle.h"

namespace brumbix {

class UIPathData;
class VexelWindow;

// One window in a layer or parked for reuse: its object, descriptor and component. Pooled.
class UILayerData final : public IReference {
public:
    UILayerData* Init(host::GameObject* windowObject, const UIPathData* pathData, VexelWindow* window);
    void Clear() override;

    host::Handle<host::GameObject> windowObject;
    const UIPathData* pathData = nullptr;
    host::Handle<VexelWindow> window;
};

} // namespace brumbix
