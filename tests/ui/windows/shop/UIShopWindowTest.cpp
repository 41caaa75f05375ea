/*
 * Checks the shop window against the Shop, Item and Define tables read from the source tree, so
 * the ids, prices and limits used here depend on that content. Open passes a pooled ShopShowParam
 * that names the section to show, and the tests then look at sections and cells, press buttons or
 * fire a scroll request. Buys listens for purchase events, which is how a test sees what a tap
 * asked for. Changing the tables can therefore break these tests without any change to the window.
 */
#include "ui/windows/shop/UIShopWindow.h"

#include "framework/core/event/EventData.h"
#include "framework/core/event/EventHandler.h"
#include "framework/core/event/EventManager.h"
#include "framework/core/model/ModelManager.h"
#include "framework/services/ui/shortcuts/HostkitAPI.h"
#include "game/state/event/UIEvent.h"
#include "game/state/game/GameModel.h"
#include "game/state/shop/ShopModel.h"
#include "game/state/table/DefineTable.h"
#include "game/state/table/ItemTable.h"
#include "game/state/table/ShopTable.h"
#include "game/state/table/TableText.h"
#include "host/scene/GameObject.h"
#include "host/ui/Button.h"
#include "host/ui/Text.h"
#include "ui/windows/common/CommonWindowFixture.h"
#include "ui/windows/shop/ShopCellKind.h"
#include "ui/windows/shop/UIShopHorizontalBehaviour.h"
#include "ui/windows/shop/UIShopItemBase.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace brumbix::test {
namespace {

// The folder comes from BRUMBIX_SOURCE_DIR, or is the working directory when that is unset. A file
// that cannot be opened yields an empty string and no error here, so a wrong folder shows up later
// as missing rows. Binary mode keeps the line endings as they are in the file.
std::string ContentTable(const char* name) {
    const char* source = std::getenv("BRUMBIX_SOURCE_DIR");
    std::ifstream file(std::filesystem::path(source != nullptr ? source : ".") / "content" / "Tables" / name,
                       std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// The ids of every ClickBuyInShop.
struct Buys {
    Buys() { GameEntry::Event().Subscribe(UIEvent::ClickBuyInShop, EventHandler::Of<&Buys::On>(this)); }
    ~Buys() { GameEntry::Event().UnsubscribeOwner(ObjectRef(this)); }
    // The subscription holds this object's address and is dropped by owner in the destructor, so a
    // copy would not be subscribed and copying is ruled out.
    Buys(const Buys&) = delete;
    Buys& operator=(const Buys&) = delete;
    // An event whose payload is not an int is passed over, so it would show as a missing id.
    void On(ObjectRef, const GameEventArgs& e) {
        if (const auto* data = dynamic_cast<const EventData<int>*>(&e)) {
            ids.push_back(data->Data);
        }
    }
    std::vector<int> ids;
};

// The shop window on the game's own Shop, Item and Define tables.
class UIShopWindowTest : public CommonWindowFixture {
protected:
    // The base fixture comes first and the models last, when the three tables are already loaded.
    // TearDown goes the other way and clears the models before the base is taken down.
    void SetUp() override {
        CommonWindowFixture::SetUp();
        LoadText(GameEntry::Table().Shop(), ContentTable("Shop.txt"));
        LoadText(GameEntry::Table().Item(), ContentTable("Item.txt"));
        LoadText(GameEntry::Table().Define(), ContentTable("Define.txt"));
        const std::vector<std::string> models = {"AccountModel", "GameModel", "ShopModel",
                                                 "DoubleFromADModel"};
        GameEntry::Model().Initialize(models);
        GameEntry::Model().InitModelData(EModuleType::Shop);
        GameEntry::Model().InitModelData(EModuleType::DoubleFromAD);
    }
    void TearDown() override {
        GameEntry::Model().Clear();
        CommonWindowFixture::TearDown();
    }
    // The window call takes over the param, so callers must not touch it afterwards. The scrolling
    // test ends by checking that none is still in use.
    UIShopWindow* Open(EShopType type) {
        ShopShowParam* param = ShopShowParam::GetParam();
        param->type = type;
        UI().OpenWindowOwning(UIInfo::UIShopWindow, param, nullptr);
        Frame();
        Frame();
        return Window<UIShopWindow>(UIInfo::UIShopWindow);
    }
    // Children without a row behaviour, such as a heading, are skipped. Five small cells in rows
    // of two come out as 2, 2, 1.
    static std::vector<int> RowSizes(host::GameObject* section) {
        std::vector<int> sizes;
        for (std::size_t i = 0; i < section->ChildCount(); ++i) {
            if (auto* row =
                    Utility::HostkitAPI::GetBehaviour<UIShopHorizontalBehaviour>(section->GetChild(i))) {
                sizes.push_back(row->ChildCount());
            }
        }
        return sizes;
    }
    // Cells are found by object name, for example Shop_10004, and the result is null for a row
    // that has no cell.
    static host::GameObject* Cell(UIShopWindow* window, int shopId) {
        return window->WindowObject()->FindDeep("Shop_" + std::to_string(shopId));
    }
    // A failed ASSERT leaves only this helper and the calling test goes on, which is why the
    // helper returns void and callers still check the effect.
    void Press(host::GameObject* cell) {
        ASSERT_NE(cell, nullptr);
        cell->Find("Btn")->GetComponent<host::Button>()->Press();
        Frame();
    }
};

TEST_F(UIShopWindowTest, RowsGoToTheirSectionsAndSmallCellsPairUpInTableOrder) {
    UIShopWindow* window = Open(EShopType::Recharge);
    ASSERT_NE(window, nullptr);
    // Recharge: 10002, 10003, 10004, 10005, 10018 small; 10006 two goods; 10019 wide; the gift packs.
    EXPECT_EQ(RowSizes(window->Section(1)), (std::vector<int>{2, 2, 1}));
    EXPECT_EQ(RowSizes(window->Section(2)), (std::vector<int>{2, 1}));
    EXPECT_EQ(RowSizes(window->Section(4)), (std::vector<int>{2}));
    EXPECT_NE(Cell(window, 10006), nullptr);
    EXPECT_EQ(Cell(window, 20101), nullptr) << "rows of type 7 are not listed";
    EXPECT_FALSE(window->Section(0)->ActiveSelf()) << "the restore section stays hidden";

    const Tab_Shop& bundle = *GameEntry::Table().Shop().Item(10006);
    // The second argument is the number of goods: two give the two-goods cell, one gives a small
    // cell, and three have no cell kind. The advert price is decided before the count, as 10001
    // shows with the same count of two.
    EXPECT_EQ(ChooseShopCell(bundle, 2, false), ShopCellKind::TwoGoods);
    EXPECT_EQ(ChooseShopCell(*GameEntry::Table().Shop().Item(10001), 2, false), ShopCellKind::Advert)
        << "an advert-priced row is an advert cell whatever its goods";
    EXPECT_EQ(ChooseShopCell(*GameEntry::Table().Shop().Item(10020), 1, true), ShopCellKind::Small);
    EXPECT_EQ(ChooseShopCell(*GameEntry::Table().Shop().Item(10002), 3, false), ShopCellKind::None);
}

TEST_F(UIShopWindowTest, TheBigGiftPackShowsOnlyAboveDefine35CoinsPerSecond) {
    const std::uint64_t limit = GameEntry::Table().Define().GetUInt64(UIShopWindow::kDefineShowGift);
    // The limit itself must not be enough. At exactly the limit 10023 is shown in place of 10020,
    // and one coin per second more swaps them.
    GameEntry::Model().GetModel<GameModel>()->RefreshCoinProduceSpeed(limit);
    UIShopWindow* window = Open(EShopType::Recharge);
    EXPECT_FALSE(window->GiftCell(10020)->ActiveSelf());
    EXPECT_TRUE(window->GiftCell(10023)->ActiveSelf());
    EXPECT_FALSE(window->GiftCell(10021)->ActiveSelf());
    // Closed and opened again, so the second look comes from an opening at the new speed.
    UI().CloseWindowInstance(window);
    Frame();

    GameEntry::Model().GetModel<GameModel>()->RefreshCoinProduceSpeed(limit + 1);
    window = Open(EShopType::Recharge);
    EXPECT_TRUE(window->GiftCell(10020)->ActiveSelf());
    EXPECT_FALSE(window->GiftCell(10023)->ActiveSelf());
}

TEST_F(UIShopWindowTest, ACellBuysItsRowAndAnUndrawnCellBuysNothing) {
    UIShopWindow* window = Open(EShopType::Recharge);
    Buys buys;
    Press(Cell(window, 10004));
    Frame();
    EXPECT_EQ(buys.ids, std::vector<int>{10004});
    EXPECT_EQ(Cell(window, 10004)->Find("Btn/Eco")->GetComponent<host::Text>()->GetText(), "$4.99")
        << "the row's own price while the store has given none";

    // A cell given goods it cannot draw shows no price, and a tap on it starts no purchase.
    host::GameObject* cell = Cell(window, 10005);
    auto* item = Utility::HostkitAPI::GetBehaviour<UIShopItemBase>(cell);
    ASSERT_NE(item, nullptr);
    // An empty list leaves the cell with nothing to draw, although its table row is valid and has
    // a price.
    item->Show(*GameEntry::Table().Shop().Item(10005), ItemList{}, true);
    EXPECT_FALSE(item->PriceShown());
    Press(cell);
    // The list still holds just the earlier purchase of 10004, so the tap on 10005 added nothing.
    EXPECT_EQ(buys.ids, std::vector<int>{10004});
}

TEST_F(UIShopWindowTest, ScrollingToASectionStaysWithinThePage) {
    UIShopWindow* window = Open(EShopType::Recharge);
    const float recharge = window->ScrollOffset();
    EXPECT_GE(recharge, 0.0f);
    ShopShowParam* param = ShopShowParam::GetParam();
    param->type = EShopType::ADForDiamond;
    GameEntry::Event().Fire(ObjectRef(nullptr), UIEvent::ScrollShop, ObjectRef(param));
    Frame();
    const float bottom = window->ScrollOffset();
    EXPECT_GT(bottom, recharge);
    // Each request needs a fresh param, because the one before went along with its event and is
    // given back to the pool.
    param = ShopShowParam::GetParam();
    param->type = EShopType::Revert;
    GameEntry::Event().Fire(ObjectRef(nullptr), UIEvent::ScrollShop, ObjectRef(param));
    Frame();
    // An exact zero is expected because the offset is clamped to the top and not computed to land
    // near it.
    EXPECT_EQ(window->ScrollOffset(), 0.0f) << "never above the page's top";
    // Three params were taken, one by Open and two by the scroll requests, and all must be back.
    EXPECT_EQ(InUse<ShopShowParam>(), 0);
}

} // namespace
} // namespace brumbix::test
