#pragma once

#include "framework/core/item/ItemInfo.h"
#include "framework/core/table/TableLoader.h"
#include "game/state/table/TableItems.h"
#include "game/state/table/WeightedDraw.h"

#include <cstdint>
#include <optional>
#include <unordered_map>

namespace brumbix {

// A table of prizes drawn by weight (the boxes and the spin wheel). T has PrizeText(), its item list,
// and Weight().
template <class T>
class PrizeTableLoader : public TableLoader<T> {
public:
    // The row's prize: the first item of its list, cached on first use and shared by every caller (they
    // never release it); none for an unknown row or one without items.
    const ItemInfo* GetReward(std::int32_t id) const {
        if (!m_RewardsBuilt) {
            m_RewardsBuilt = true;
            for (const auto& row : this->tableMap.Rows()) {
                ItemList items = ReadItemList(row->PrizeText(), this->GetTableName(), row->Id());
                if (!items.empty()) {
                    dic_reward.emplace(row->Id(), std::move(items.front()));
                }
            }
        }
        const auto it = dic_reward.find(id);
        return it == dic_reward.end() ? nullptr : it->second.get();
    }

    // A row drawn by weight; none when the table is empty or its weights do not add up above 0.
    const T* Random() const {
        const WeightedDraw& draw = Draw();
        if (draw.Empty() || draw.Total() <= 0) {
            return nullptr;
        }
        return Pick(WeightedDraw::Roll(draw.Total()));
    }
    // The row drawn for r in [0, total weight).
    const T* Pick(std::int64_t r) const {
        const WeightedDraw& draw = Draw();
        return draw.Empty() ? nullptr : this->tableMap.Find(draw.Pick(r));
    }
    std::int64_t TotalWeight() const { return Draw().Total(); }

    void Clear() override {
        dic_reward.clear();
        m_RewardsBuilt = false;
        arr_weight.reset();
        TableLoader<T>::Clear();
    }

private:
    // Built on first use in file order; the table is never read again.
    const WeightedDraw& Draw() const {
        if (!arr_weight) {
            arr_weight.emplace();
            for (const auto& row : this->tableMap.Rows()) {
                arr_weight->Add(row->Id(), row->Weight());
            }
        }
        return *arr_weight;
    }

    mutable std::unordered_map<std::int32_t, Pooled<ItemInfo>> dic_reward;
    mutable bool m_RewardsBuilt = false;
    mutable std::optional<WeightedDraw> arr_weight;
};

} // namespace brumbix
