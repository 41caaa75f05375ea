/*
 * Resets the pooled request records to their empty state and supplies the time stamp they carry.
 */
#include "framework/services/resource/ResourceLoadRecords.h"

#include "framework/core/registry/GameEntry.h"
#include "host/HostServices.h"

namespace brumbix {

std::int64_t RecordNowTicks() {
    // Clear also calls this, so a record can be reset while no GameEntry exists; its start time is
    // then 0.
    return GameEntry::Exists() ? GameEntry::Host().WallClock().LocalNowTicks() : 0;
}

void LoadResourceAssetInfo::Clear() {
    Priority = 0;
    AssetType = host::AssetKind::Any;
    UserData.reset();
    DelaySeconds = 0.0f;
    AssetPath.clear();
    StartTime = RecordNowTicks();
    Callback = nullptr;
    IsLoading = false;
    IsFinish = false;
    // A record lying in the pool must not keep the loaded asset alive, so its share is given up
    // here.
    Asset.reset();
}

void LoadAssetInfo::Clear() {
    Priority = 0;
    AssetType = host::AssetKind::Any;
    UserData.reset();
    DelaySeconds = 0.0f;
    AssetPath.clear();
    StartTime = RecordNowTicks();
    Callback = nullptr;
}

void LoadSceneInfo::Clear() {
    Priority = 0;
    UserData.reset();
    StartTime = RecordNowTicks();
    SceneAssetName.clear();
    AsyncOperation.reset();
    Callback = nullptr;
}

void UnLoadSceneInfo::Clear() {
    UserData.reset();
    SceneAssetName.clear();
    AsyncOperation.reset();
    Callback = nullptr;
}

} // namespace brumbix
