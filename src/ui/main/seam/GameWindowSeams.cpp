#include "ui/main/seam/GameWindowSeams.h"

#include "framework/core/event/EventManager.h"
#include "framework/core/log/LoggerManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/services/ui/UIManager.h"
#include "game/state/event/UIEvent.h"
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
    if (!m_GuideShown && name == UIInfo::UIGuideWindow.Name()) {
        if (onShown) {
            onShown();
        }
        return;
    }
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

void GameWindowSeams::FlyReward(int itemId, int count, host::Vector3 from) {
    if (itemId != 1 && itemId != 2) {
        GameEntry::Logger().Warning("No reward fly for item {0}", itemId);
        return;
    }
    // At once, so the balance is held back in the frame the reward was granted in.
    GameEntry::Event().FireNow(this, itemId == 1 ? UIEvent::FlyCoinAnimation : UIEvent::FlyDiamondAnimation,
                               count, from);
}

} // namespace brumbix
