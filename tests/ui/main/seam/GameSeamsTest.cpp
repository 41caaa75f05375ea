/*
 * Runs one install and uninstall cycle of GameSeams against a started framework and looks at the
 * result from the asking side. The models and the shop table are loaded first, because the shop
 * rows are priced from that table and the gift model is fetched by type. While installed, the
 * window seam, the state services and the SDK's shop rows must answer; after Uninstall the window
 * seam is no longer a GameWindowSeams and the shop rows are empty.
 */
#include "ui/main/seam/GameSeams.h"

#include "framework/core/model/ModelManager.h"
#include "framework/core/table/TableManager.h"
#include "game/flow/seam/WindowSeams.h"
#include "game/state/game/GameModel.h"
#include "game/state/gift/GiftModel.h"
#include "game/state/services/IStateServices.h"
#include "game/state/table/ShopTable.h"
#include "platform/sdk/PlatformSDKManager.h"
#include "support/FrameworkFixture.h"
#include "support/LogCapture.h"
#include "ui/main/seam/GameWindowSeams.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace brumbix::test {
namespace {

// Reads a content file under BRUMBIX_SOURCE_DIR, or under the working directory when that is
// unset. A file that cannot be opened gives an empty string, not an error.
std::string ContentText(const std::string& relative) {
    const char* source = std::getenv("BRUMBIX_SOURCE_DIR");
    std::ifstream in(std::filesystem::path(source != nullptr ? source : ".") / "content" / relative,
                     std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Installed, the seams answer the flow's windows and the models, price the shop's rows and open the profit
// window for a gift; taken back, none of it is left behind.
class GameSeamsTest : public FrameworkFixture {};

TEST_F(GameSeamsTest, InstallReachesEveryAskerAndUninstallTakesItBack) {
    LogCapture log;
    const std::vector<std::string> models = {"GameModel", "GiftModel"};
    GameEntry::Model().Initialize(models);
    const std::string shop = ContentText("Tables/Shop.txt");
    GameEntry::Table().Shop().LoadTableFinish(&shop);
    ASSERT_GT(GameEntry::Table().Shop().GetCount(), 0u);

    GameSeams seams;
    seams.Install();
    EXPECT_NE(dynamic_cast<GameWindowSeams*>(&WindowSeams::Get()), nullptr);
    EXPECT_NE(IStateServices::Current(), nullptr);
    const std::vector<ShopCatalogRow> rows = PlatformSDKManager::GetInstance().ShopRows();
    // Must be an ASSERT: front() on an empty vector is undefined.
    ASSERT_EQ(rows.size(), GameEntry::Table().Shop().GetCount());
    EXPECT_EQ(rows.front().id, GameEntry::Table().Shop().GetAll().front()->Id());
    GameEntry::Model().GetModel<GiftModel>()->ShowProfitWindow();
    // The window request is observed through the log: the last error has to name UIProfitWindow,
    // which shows that the call got through the seam.
    const std::vector<std::string> errors = log.Errors();
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.back().find("UIProfitWindow"), std::string::npos) << errors.back();

    seams.Uninstall();
    EXPECT_EQ(dynamic_cast<GameWindowSeams*>(&WindowSeams::Get()), nullptr);
    EXPECT_TRUE(PlatformSDKManager::GetInstance().ShopRows().empty());
}

} // namespace
} // namespace brumbix::test
