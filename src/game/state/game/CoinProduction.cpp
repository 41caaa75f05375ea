/*
 * Computes both coin rates on demand from the models and the Define table, keeping no state of its
 * own. Parts and refits are summed as doubles and become whole coins in one conversion at the end,
 * while a tap is rounded in TapBase before the items multiply it. An absent model counts as a
 * neutral value, 0 for a share and 1 for a multiplier, so the remaining sources still count.
 */
#include "game/state/game/CoinProduction.h"

#include "framework/core/model/ModelManager.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/core/table/TableManager.h"
#include "framework/core/utility/Saturate.h"
#include "game/state/game/IRefitProduce.h"
#include "game/state/item/ItemModel.h"
#include "game/state/parts/PartsModel.h"
#include "game/state/prestige/PrestigeModel.h"
#include "game/state/skill/SkillModel.h"
#include "game/state/table/DefineTable.h"

namespace brumbix {

namespace {

constexpr std::int32_t kDefineBaseProduce = 2;
constexpr std::int32_t kPlainAmount = 1;
constexpr std::int32_t kTenThousandths = 2;

} // namespace

double CoinProduction::PartsProduce() {
    PartsModel* parts = GameEntry::Model().GetModel<PartsModel>();
    if (parts == nullptr) {
        return 0.0;
    }
    double sum = 0.0;
    for (const PartsData* part : parts->GetAll()) {
        if (!part->IsLock()) {
            sum += part->GetProduce();
        }
    }
    return sum;
}

double CoinProduction::RefitsProduce() {
    // The cast to the interface keeps this code free of the refit class; a model that does not
    // implement it counts as 0, like an absent one.
    const auto* refits = dynamic_cast<const IRefitProduce*>(GameEntry::Model().FindModel(EModuleType::Refit));
    return refits != nullptr ? refits->GetRefitsUnlockProduce() : 0.0;
}

std::int32_t CoinProduction::BaseProduce() {
    return GameEntry::Table().Define().GetInt(kDefineBaseProduce);
}

std::uint64_t CoinProduction::CoinsPerSecond() {
    return CoinsPerSecond(BaseProduce());
}

std::uint64_t CoinProduction::CoinsPerSecond(std::int32_t baseProduce) {
    PrestigeModel* prestige = GameEntry::Model().GetModel<PrestigeModel>();
    const double multiplier = prestige != nullptr ? prestige->GetPrestigeValueTotal() : 1.0;
    const double sum = PartsProduce() + RefitsProduce();
    // The base rate is multiplied too: parts 10.5, refits 2, base 1 and multiplier 2 give 27.
    // Converting only here lets fractions add up first.
    return Saturate::ToUInt64((sum + baseProduce) * multiplier);
}

std::uint64_t CoinProduction::TapBase(std::int32_t numberType, std::int64_t effect) {
    switch (numberType) {
    case kPlainAmount:
        // A negative effect pays 0; cast to unsigned it would wrap to a huge amount.
        return effect > 0 ? static_cast<std::uint64_t>(effect) : 0;
    case kTenThousandths:
        // The fraction is dropped before the item multiplier: effect 5000 gives 1.5 and pays 1,
        // effect 10000 pays 2.
        return Saturate::ToUInt64(1.0 + static_cast<double>(effect) / 10000.0);
    default:
        return 0;
    }
}

std::uint64_t CoinProduction::CoinsPerTap() {
    SkillModel* skills = GameEntry::Model().GetModel<SkillModel>();
    const SkillData* tap = skills != nullptr ? skills->GetSkillData(ESkillType::ClickCoinProduce) : nullptr;
    const std::uint64_t base = tap != nullptr ? TapBase(tap->GetProduceValueType(), tap->GetProduce()) : 0;
    ItemModel* items = GameEntry::Model().GetModel<ItemModel>();
    const std::uint64_t multiplier = items != nullptr ? items->CellProduceMultipleOnClick() : 1;
    return Saturate::Mul(base, multiplier);
}

} // namespace brumbix
