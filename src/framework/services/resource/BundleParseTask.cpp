/*
 * Advances one parse task: each Execute strikes arrived archives off RefList, and once none is
 * left the task goes to ParseAssetBundle, a single time.
 */
#include "framework/services/resource/BundleParseTask.h"

#include "framework/services/resource/BundleResourceManager.h"

namespace brumbix {

void TaskParseData::Clear() {
    AssetPath.clear();
    BundlePath.clear();
    UserData.reset();
    Callback = nullptr;
}

void BundleParseTask::Execute() {
    if (!IsWorking) {
        return;
    }
    // Counting stops at the first archive still loading: with A loaded, B pending and C loaded, A
    // goes and B and C stay. A name without a cache entry counts as pending.
    std::size_t arrived = 0;
    while (arrived < RefList.size()) {
        const BundleInfo* info = Manager->Bundles().GetBundleInfo(RefList[arrived]);
        if (info == nullptr || !info->LoadFinish) {
            break;
        }
        ++arrived;
    }
    RefList.erase(RefList.begin(), RefList.begin() + static_cast<std::ptrdiff_t>(arrived));
    if (RefList.empty() && !IsLoadFinish) {
        IsLoadFinish = true;
        Manager->ParseAssetBundle(*this);
    }
}

void BundleParseTask::Clear() {
    AssetPath.clear();
    BundlePath.clear();
    RefList.clear();
    Priority = 0;
    AssetType = host::AssetKind::Any;
    UserData.reset();
    Callback = nullptr;
    IsFinish = false;
    IsScene = false;
    BundleData.reset();
    IsLoadFinish = false;
    IsWorking = false;
    Manager = nullptr;
}

} // namespace brumbix
