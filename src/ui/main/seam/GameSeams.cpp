#include "ui/main/seam/GameSeams.h"

#include "framework/core/model/ModelManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/table/TableManager.h"
#include "framework/services/ui/UIManager.h"
#include "framework/services/ui/UIPathData.h"
#include "game/flow/seam/WindowSeams.h"
#include "game/state/game/GameModel.h"
#include "game/state/gift/GiftModel.h"
#include "game/state/table/ShopTable.h"
#include "platform/sdk/PlatformSDKManager.h"
#include "ui/main/dialog/UIManagerExtend.h"
#include "ui/main/window/UIInfo.h"

namespace brumbix {

namespace {

// The toast of a button whose window is not made yet.
constexpr std::int32_t kTextComingSoon = 10068;

} // namespace

void GameSeams::Install() {
    WindowSeams::Set(&m_Windows);
    ModelManager& models = GameEntry::Model();
    if (GameModel* game = models.GetModel<GameModel>()) {
        game->SetServices(&m_State);
    }
    if (GiftModel* gifts = models.GetModel<GiftModel>()) {
        gifts->SetProfitWindow([] {
            UIManager& ui = GameEntry::UI();
            if (!ui.IsUIShow(UIInfo::UIProfitWindow)) {
                ui.OpenWindow(UIInfo::UIProfitWindow);
            }
        });
    }
    GameEntry::UI().SetNotBuiltAnswer([](const UIPathData& window, bool pressed) {
        // Effects, fly-ins and the guide open on their own layers; only a window a button asks for is news.
        const LayerType layer = window.GetLayerType();
        if (!pressed || layer == LayerType::NETLayer || layer == LayerType::AnimationLayer ||
            layer == LayerType::GUIDELayer) {
            return false;
        }
        UIManagerExtend::Toast(kTextComingSoon);
        return true;
    });
    // Read when the store asks, by then the tables have loaded.
    PlatformSDKManager::GetInstance().SetShopCatalog([] {
        std::vector<ShopCatalogRow> rows;
        if (!GameEntry::Exists()) {
            return rows;
        }
        for (const Tab_Shop* row : GameEntry::Table().Shop().GetAll()) {
            rows.push_back({row->Id(), row->IOSID()});
        }
        return rows;
    });
}

void GameSeams::Uninstall() {
    if (GameEntry::Exists() && GameEntry::HasSlot(ModuleSlot::UI)) {
        GameEntry::UI().SetNotBuiltAnswer({});
    }
    PlatformSDKManager::GetInstance().SetShopCatalog({});
    WindowSeams::Set(nullptr);
}

} // namespace brumbix
