#pragma once

#include "framework/services/ui/InstanceType.h"
#include "framework/services/ui/LayerType.h"

#include <string>
#include <string_view>

namespace brumbix {

// The descriptor a window is opened by: one per window kind, made once and never changed. The manager
// keeps the address of each descriptor it is given, so descriptors live as long as the windows (the
// window table holds them for the whole run); they cannot be copied, so that a descriptor stays one object.
class UIPathData final {
public:
    UIPathData(const UIPathData&) = delete;
    UIPathData& operator=(const UIPathData&) = delete;

    // path: relative to "Prefab/UI/", extension kept ("Main/UIMainWindow.prefab").
    static UIPathData Init(std::string_view path, LayerType layerType);
    static UIPathData Init(std::string_view path, std::string_view groupName, LayerType layerType);
    static UIPathData Init(std::string_view path, LayerType layerType, InstanceType instanceType);
    static UIPathData Init(std::string_view path, std::string_view groupName, LayerType layerType,
                           InstanceType instanceType);

    // Unique: 2 for the first descriptor made, then one more for each.
    int Id() const { return m_Id; }
    // The file name without folder and extension; windows are matched by it in a layer.
    const std::string& Name() const { return m_Name; }
    // "Prefab/UI/{path}": the asset path of the window's template.
    const std::string& Path() const { return m_Path; }
    const std::string& GroupName() const { return m_GroupName; }
    LayerType GetLayerType() const { return m_LayerType; }
    InstanceType GetInstanceType() const { return m_InstanceType; }

private:
    UIPathData(std::string_view path, std::string_view groupName, LayerType layerType,
               InstanceType instanceType);

    static int UIPATHINDEX;

    int m_Id;
    std::string m_Name;
    std::string m_Path;
    std::string m_GroupName;
    LayerType m_LayerType;
    InstanceType m_InstanceType;
};

} // namespace brumbix
