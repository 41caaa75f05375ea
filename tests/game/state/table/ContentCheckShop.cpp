/*
 * Checks the shop table row by row and then as a whole. The walk tests each row's type, currency,
 * goods, pictures and price, and meanwhile gathers the sections, sold items, store ids and flags
 * that the checks after the loop rely on. Gift rows are handed to CheckGift together with their
 * parsed goods. The whole-table checks then ask for the rows, items and kinds of limit that have
 * to exist somewhere in the table.
 */
#include "ContentCheck.h"
#include "ContentCheckHelpers.h"
#include "framework/core/table/TableCell.h"
#include "game/state/table/CultureTable.h"
#include "game/state/table/ItemTable.h"
#include "game/state/table/LanguageTable.h"
#include "game/state/table/RoleTable.h"
#include "game/state/table/ShopTable.h"

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace brumbix::test::content {

void Checker::CheckShop() {
    const std::string area = "Shop";
    std::set<int> sections;
    std::set<std::int32_t> goodsItems;
    std::set<std::string> iosIds;
    bool total = false;
    bool daily = false;
    bool confirm = false;
    int gifts = 0;
    for (const Tab_Shop* row : m_Shop.GetAll()) {
        const std::int32_t id = row->Id();
        if (row->Type() < 0 || row->Type() > 7) {
            Problem(area, At("Shop", id, 3) + ": Type is 0 to 5, 6 for gifts, 7 for hidden rows");
        }
        sections.insert(row->Type());
        if (row->Currency() < 1 || row->Currency() > 3) {
            Problem(area, At("Shop", id, 5) + ": Currency is 1 money, 2 diamonds or 3 video");
        }
        const auto goods = StrictItems(row->Goods());
        // A row with unreadable goods is left here, since the later checks use the parsed list.
        // Its section is already recorded, but its items, limits and gift status are not, so one
        // bad row can also cause a message from the totals at the end.
        if (!goods) {
            Problem(area, At("Shop", id, 7) + ": \"" + row->Goods() + "\" is not \"id*count;...\"");
            continue;
        }
        for (const Pair& p : *goods) {
            goodsItems.insert(p.id);
            if (!m_Items.Contains(p.id) || p.count == 0) {
                Problem(area, At("Shop", id, 7) + ": item " + std::to_string(p.id) +
                                  " is not in Item.txt or counts 0");
            }
        }
        const bool giftPack = id >= 10020 && id <= 10023;
        if (row->Type() <= 6) {
            // The shop draws a video row (and 10019) in the wide cell of one good, a row of two goods in
            // the two-item cell, a gift pack in its own cell, and any other row of one good in a small
            // cell.
            const bool wide = row->Currency() == 3 || id == 10019;
            // The wide cell takes precedence over the gift pack: row 10021 paid with a video must
            // hold exactly one good, whereas the same row paid with diamonds may hold three.
            const bool shown = wide       ? goods->size() == 1
                               : giftPack ? !goods->empty()
                                          : goods->size() == 1 || goods->size() == 2;
            if (!shown) {
                Problem(area, At("Shop", id, 7) + ": the shop can not draw " + std::to_string(goods->size()) +
                                  " goods in this row's cell");
            }
        }
        // A visible row of two goods needs one picture for each, unless it is a video row. The
        // other visible rows, including a gift pack of three goods, need a single picture. Type 7
        // rows match neither branch and may go without one.
        if (row->Type() <= 6 && goods->size() == 2 && row->Currency() != 3) {
            const auto images = Split(row->Image(), ';');
            if (images.size() != 2 || !IsSpritePath(images[0]) || !IsSpritePath(images[1])) {
                Problem(area,
                        At("Shop", id, 8) + ": two goods need two pictures \"atlas.sprite;atlas.sprite\"");
            }
        } else if (row->Type() <= 6 && !IsSpritePath(row->Image())) {
            Problem(area, At("Shop", id, 8) + ": the picture is \"atlas.sprite\"");
        }
        if (row->Currency() == 1) {
            if (row->Count() <= 0) {
                Problem(area, At("Shop", id, 6) + ": a row for money needs a price");
            }
            // The insert runs only for an id that is not empty and fails when the id was seen
            // before. Of two rows sharing an id, the later one is reported.
            if (row->IOSID().empty() || !iosIds.insert(row->IOSID()).second) {
                Problem(area, At("Shop", id, 14) + ": every row for money needs a store id of its own");
            }
        }
        // Casting to int and back drops any fraction, so a price of 4.5 becomes 4 and no longer
        // equals itself, while 60 survives unchanged.
        if (row->Currency() == 2 &&
            (row->Count() <= 0 || row->Count() != static_cast<float>(static_cast<int>(row->Count())))) {
            Problem(area, At("Shop", id, 6) + ": a diamond price is a whole number above 0");
        }
        // The sign of CanBuyMultiples selects the kind of limit, and 0 sets neither flag. Both
        // flags stay set once a row has set them.
        total = total || row->CanBuyMultiples() > 0;
        daily = daily || row->CanBuyMultiples() < 0;
        if (row->ConfirmBuy() > 0) {
            // Only a diamond row satisfies the closing check for a confirmation, although the text
            // itself is checked for any currency.
            confirm = confirm || row->Currency() == 2;
            NeedText(area, "Shop", id, 11, row->ConfirmBuy());
            // The placeholder is looked for in the English text alone, and only when the language
            // row exists.
            if (const Tab_Language* text = m_Language.Rows().Find(row->ConfirmBuy());
                text != nullptr && text->English().find("[Count]") == std::string::npos) {
                Problem(area, At("Shop", id, 11) + ": the confirmation text shows the price as [Count]");
            }
        }
        if (row->Type() == 6) {
            ++gifts;
            CheckGift(*row, *goods);
        }
    }
    // Sections 0 and 7 may be empty. Gifts, which are Type 6, have their own minimum further down.
    for (int section = 1; section <= 5; ++section) {
        if (!sections.contains(section)) {
            Problem(area, "Shop.txt: no row of section " + std::to_string(section));
        }
    }
    for (const std::int32_t id : {10001, 10003, 10009, 10013, 10018, 10019, 10020, 10021, 10022, 10023}) {
        if (!m_Shop.Contains(id)) {
            Problem(area, "Shop.txt: row " + std::to_string(id) + " is named by the game and missing");
        }
    }
    // The loop above already reports a missing row 10001, so this test stays quiet on null and
    // judges only the currency. The test of row 10003 below works the same way.
    if (const Tab_Shop* free = m_Shop.Rows().Find(10001); free != nullptr && free->Currency() != 3) {
        Problem(area, At("Shop", 10001, 5) +
                          ": row 10001 is paid with a video (its payouts double three times a day)");
    }
    if (const Tab_Shop* noAds = m_Shop.Rows().Find(10003);
        noAds != nullptr && noAds->CanBuyMultiples() == 0) {
        Problem(area, At("Shop", 10003, 9) +
                          ": row 10003 ends the interstitials only when its purchase is counted");
    }
    // goodsItems also holds goods of hidden rows, so an item counts as sold even if only a Type 7
    // row gives it.
    for (const std::int32_t item : {1, 2, 101, 102, 103, 104}) {
        if (!goodsItems.contains(item)) {
            Problem(area, "Shop.txt: nothing sells item " + std::to_string(item));
        }
    }
    if (!total || !daily) {
        Problem(area, "Shop.txt: needs rows limited in all (CanBuyMultiples above 0) and per day (below 0)");
    }
    if (!confirm) {
        Problem(area, "Shop.txt: no diamond row asks for a confirmation");
    }
    if (gifts < 2) {
        Problem(area, "Shop.txt: needs at least two limited gifts (Type 6)");
    }
}

// Resolves the trigger of a gift row to a real part and checks the time limit and the single good.
// A trigger such as "4_2_1_3" means the role with Sort 2, system 1 and part 3; the first field has
// to be there, but its value is not checked.
void Checker::CheckGift(const Tab_Shop& row, const std::vector<Pair>& goods) {
    const std::string area = "Shop";
    const std::int32_t id = row.Id();
    const auto pieces = Split(row.Trigger(), '_');
    std::vector<std::int32_t> n;
    for (std::string_view piece : pieces) {
        // A piece that is no number becomes -1 instead of being dropped, so the other pieces keep
        // their positions.
        n.push_back(TableCell::ToInt32(piece).value_or(-1));
    }
    // The size test guards n[1] here and, through the short circuit in the next condition, n[2]
    // and n[3] as well.
    const std::int32_t role = n.size() == 4 ? m_Role.GetRoleId(n[1]) : 0;
    if (n.size() != 4 || role == 0 || m_Culture.GetPartIdByRSP(role, n[2], n[3]) == 0) {
        Problem(area, At("Shop", id, 12) + ": a gift's trigger is kind_role sort_system_part of a real part");
    }
    if (row.TimeLimit() <= 0) {
        Problem(area, At("Shop", id, 13) + ": a gift stays open for some seconds");
    }
    // goods may be empty, as "parsed" does not mean "filled"; the size test therefore has to come
    // before goods[0].
    if (goods.size() != 1 || (goods[0].id != 1 && goods[0].id != 101)) {
        Problem(area, At("Shop", id, 7) + ": a gift gives one item, coins or time travel");
    }
    // The gift's text key is derived from the row id: row 10021 needs text 30021.
    NeedText(area, "Shop", id, 1, 20000 + id);
}

} // namespace brumbix::test::content
