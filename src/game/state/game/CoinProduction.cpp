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
    const auto* refits = dynamic_cast<const IRefitProduce*>(GameEntry::Model().FindModel(EModuleType::Refit));
    return refits != nullptr ? refits->GetRefitsUnlockProduce() : 0.0;
}

std::uint64_t CoinProduction::CoinsPerSecond() {
    PrestigeModel* prestige = GameEntry::Model().GetModel<PrestigeModel>();
    const double multiplier = prestige != nullptr ? prestige->GetPrestigeValueTotal() : 1.0;
    const double base = GameEntry::Table().Define().GetInt(kDefineBaseProduce);
    return Saturate::ToUInt64((PartsProduce() + RefitsProduce() + base) * multiplier);
}

std::uint64_t CoinProduction::CoinsPerTap() {
    SkillModel* skills = GameEntry::Model().GetModel<SkillModel>();
    const SkillData* tap = skills != nullptr ? skills->GetSkillData(ESkillType::ClickCoinProduce) : nullptr;
    const std::int64_t value = tap != nullptr ? tap->GetProduce() : 0;
    ItemModel* items = GameEntry::Model().GetModel<ItemModel>();
    const std::uint64_t multiplier = items != nullptr ? items->CellProduceMultipleOnClick() : 1;
    return Saturate::Mul(value > 0 ? static_cast<std::uint64_t>(value) : 0, multiplier);
}

} // namespace brumbix
