#pragma once

#include "SaveTestModels.h"
#include "framework/core/setting/SettingManager.h"
#include "framework/core/setting/SettingManagerExtend.h"
#include "framework/core/setting/StoredForm.h"
#include "host/CivilTime.h"
#include "host/Clock.h"
#include "support/FrameworkFixture.h"
#include "support/LogCapture.h"

#include <memory>
#include <string>
#include <vector>

namespace brumbix::test {

// The framework on a headless host whose wall clock stands at 2026-03-01 00:00 UTC in a +08:00 zone,
// with the saved-game test models created and the Error lines collected.
class SavesFixture : public FrameworkFixture {
protected:
    static constexpr std::int64_t kZone = 8 * 3600 * host::kTicksPerSecond;

    void SetUp() override {
        FrameworkFixture::SetUp();
        Host().WallClock().SetSource(
            std::make_unique<host::ManualClockSource>(host::FromCivil(2026, 3, 1), kZone));
        GameEntry::Model().Initialize(SaveTestModelNames());
    }

    SettingManager& Setting() { return GameEntry::Setting(); }
    ModelManager& Models() { return GameEntry::Model(); }
    SaveTestAccountModel& Account() { return *Models().GetModel<SaveTestAccountModel>(); }
    SaveTestKeeperModel& Keeper() { return *Models().GetModel<SaveTestKeeperModel>(); }
    SaveTestItemModel& Items() { return *Models().GetModel<SaveTestItemModel>(); }

    // What the login does: every module loaded in turn.
    void LoadAll() {
        for (int module = 1; module <= kModuleTypeMax; ++module) {
            Models().InitModelData(static_cast<EModuleType>(module));
        }
        m_Log.Clear();
    }
    void LoadTestModules() {
        for (EModuleType type : {EModuleType::Account, EModuleType::Prestige, EModuleType::Item}) {
            Models().InitModelData(type);
        }
    }

    // The deciphered text under a key; empty when nothing is stored.
    std::string Plain(std::string_view key) { return StoredForm::Read(Setting().GetString(key)); }
    void StorePlain(std::string_view key, std::string_view text) {
        Setting().SetString(key, StoredForm::Write(text));
    }

    LogCapture m_Log;
};

} // namespace brumbix::test
