/*
 * Builds window descriptors: every Init overload ends in the private constructor, which takes the
 * next id and derives name and asset path from one relative path.
 */
#include "framework/services/ui/UIPathData.h"

#include "framework/core/utility/TextFormat.h"

namespace brumbix {

// Constant-initialized, so descriptors built during static initialization in other source files
// already count from 1.
int UIPathData::UIPATHINDEX = 1;

namespace {

std::string FileNameWithoutExtension(std::string_view path) {
    const std::size_t slash = path.find_last_of("/\\");
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.rfind('.');
    // A leading dot starts no extension: ".prefab" stays whole, while "Main/UIMainWindow.prefab"
    // gives "UIMainWindow". Only the last extension is cut.
    if (dot != std::string_view::npos && dot > 0) {
        name = name.substr(0, dot);
    }
    return std::string(name);
}

} // namespace

UIPathData::UIPathData(std::string_view path, std::string_view groupName, LayerType layerType,
                       InstanceType instanceType)
    : m_Id(++UIPATHINDEX), m_Name(FileNameWithoutExtension(path)), m_Path(Format("Prefab/UI/{0}", path)),
      m_GroupName(groupName), m_LayerType(layerType), m_InstanceType(instanceType) {}

UIPathData UIPathData::Init(std::string_view path, LayerType layerType) {
    return Init(path, std::string_view(), layerType, InstanceType::Single);
}

UIPathData UIPathData::Init(std::string_view path, std::string_view groupName, LayerType layerType) {
    return Init(path, groupName, layerType, InstanceType::Single);
}

UIPathData UIPathData::Init(std::string_view path, LayerType layerType, InstanceType instanceType) {
    return Init(path, std::string_view(), layerType, instanceType);
}

UIPathData UIPathData::Init(std::string_view path, std::string_view groupName, LayerType layerType,
                            InstanceType instanceType) {
    // Must return the temporary directly: copying is deleted, so returning a named local would not
    // compile.
    return UIPathData(path, groupName, layerType, instanceType);
}

} // namespace brumbix
