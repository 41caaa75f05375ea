#include "ui/main/seam/GameWindowSeams.h"

#include "framework/core/log/LoggerManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/services/ui/UIManager.h"
#include "ui/main/dialog/GetItemShowParam.h"
#include "ui/main/dialog/UIManagerExtend.h"
#include "ui/main/window/UIInfo.h"

#include <string>

namespace brumbix {

namespace {

const UIPathData* Window(std::string_view name) {
    const UIPathData* data = UIInfo::Find(name);
    if (data == nullptr) {
        GameEntry::Logger().Error("The window {0} is not in the window table", std::string(name));
    }
    return data;
}

} // namespace

void GameWindowSeams::OpenWindow(std::string_view name, std::function<void()> onShown) {
    if (const UIPathData* data = Window(name)) {
        GameEntry::UI().OpenWindow(*data, nullptr, std::move(onShown));
    }
}

void GameWindowSeams::CloseWindow(std::string_view name) {
    if (const UIPathData* data = Window(name)) {
        GameEntry::UI().CloseWindow(*data);
    }
}

bool GameWindowSeams::IsUIShow(std::string_view name) const {
    const UIPathData* data = UIInfo::Find(name);
    return data != nullptr && GameEntry::UI().IsUIShow(*data);
}

bool GameWindowSeams::IsShowPop() const {
    return GameEntry::UI().IsShowPop();
}

void GameWindowSeams::CloseLayer(int layerType) {
    GameEntry::UI().HandleLayerFunction(static_cast<LayerType>(layerType), LayerFunctionType::CloseAllUI,
                                        nullptr);
}

void GameWindowSeams::PreloadWindow(std::string_view name, std::function<void()> done) {
    if (const UIPathData* data = Window(name)) {
        GameEntry::UI().PreloadWindow(*data, std::move(done));
    } else if (done) {
        done();
    }
}

void GameWindowSeams::WarnWithOkOnlyWithoutClose(int titleId, int contentId, std::function<void()> onOk) {
    UIManagerExtend::WarnWithOkOnlyWithoutClose(GameEntry::UI(), titleId, contentId, std::move(onOk));
}

void GameWindowSeams::ShowToast(std::string_view text) {
    UIManagerExtend::Toast(std::string(text));
}

void GameWindowSeams::OpenGetItemWindow(std::int32_t itemId, std::uint64_t count) {
    GameEntry::UI().OpenWindowOwning(UIInfo::UIGetItemWindow, GetItemShowParam::GetParam(itemId, count),
                                     nullptr);
}

} // namespace brumbix
