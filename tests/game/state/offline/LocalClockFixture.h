#pragma once

#include "framework/core/event/EventManager.h"
#include "framework/core/model/ModelManager.h"
#include "framework/core/setting/SettingManager.h"
#include "framework/core/setting/StoredForm.h"
#include "framework/core/table/TableManager.h"
#include "game/state/table/TableText.h"
#include "host/CivilTime.h"
#include "host/Clock.h"
#include "support/FrameworkFixture.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace brumbix::test {

// The framework on a headless host whose wall clock stands still in a +08:00 zone until a test moves it,
// with helpers to load tables from text, load modules as the login does, and read what was stored.
class LocalClockFixture : public FrameworkFixture {
protected:
    static constexpr std::int64_t kZone = 8 * 3600 * host::kTicksPerSecond;

    void SetUp() override {
        FrameworkFixture::SetUp();
        auto source = std::make_unique<host::ManualClockSource>(0, kZone);
        m_Clock = source.get();
        Host().WallClock().SetSource(std::move(source));
        SetLocal(2026, 3, 10, 12);
    }

    // Local ticks of a local date and time.
    static std::int64_t Local(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
        return host::FromCivil(year, month, day, hour, minute, second);
    }
    void SetLocal(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
        m_Clock->Set(Local(year, month, day, hour, minute, second) - kZone);
    }
    void AdvanceTicks(std::int64_t ticks) { m_Clock->Advance(ticks); }
    void AdvanceSeconds(std::int64_t seconds) { m_Clock->Advance(seconds * host::kTicksPerSecond); }

    ModelManager& Models() { return GameEntry::Model(); }
    TableManager& Tables() { return GameEntry::Table(); }

    template <class Loader>
    static void LoadTable(Loader& loader, std::initializer_list<std::vector<std::string>> rows) {
        const std::string text = TableText(rows);
        loader.LoadTableFinish(&text);
    }

    // What a prestige or a reset does, then the next login: backup, clear, load every module, restore.
    void PrestigeOrReset(EBackupType type, std::initializer_list<EModuleType> modules) {
        Models().Backup(type);
        Models().Clear();
        for (EModuleType module : modules) {
            Models().InitModelData(module);
        }
        Models().Restore();
    }

    // The deciphered text stored under a key; empty when nothing is stored.
    std::string Stored(std::string_view key) { return StoredForm::Read(GameEntry::Setting().GetString(key)); }

    host::ManualClockSource* m_Clock = nullptr;
};

// Records the events of some ids as they are dispatched: the id, the sender and, for the payload shapes
// the state's events use (one or two ints; an item grant), the values as integers.
class RecordedEvents {
public:
    struct Entry {
        int id = 0;
        ObjectRef sender;
        std::vector<std::int64_t> values;
    };

    template <class... Ids>
    explicit RecordedEvents(Ids... ids) {
        (GameEntry::Event().Subscribe(ids, EventHandler::Of<&RecordedEvents::On>(this)), ...);
    }
    ~RecordedEvents() { GameEntry::Event().UnsubscribeOwner(ObjectRef(this)); }
    RecordedEvents(const RecordedEvents&) = delete;
    RecordedEvents& operator=(const RecordedEvents&) = delete;

    template <class Id>
    int Count(Id id) const {
        int count = 0;
        for (const Entry& entry : m_Entries) {
            count += entry.id == static_cast<int>(id) ? 1 : 0;
        }
        return count;
    }
    // The payload values of every event of the id, in order.
    template <class Id>
    std::vector<std::vector<std::int64_t>> Values(Id id) const {
        std::vector<std::vector<std::int64_t>> values;
        for (const Entry& entry : m_Entries) {
            if (entry.id == static_cast<int>(id)) {
                values.push_back(entry.values);
            }
        }
        return values;
    }
    const std::vector<Entry>& Entries() const { return m_Entries; }
    void Reset() { m_Entries.clear(); }

private:
    void On(ObjectRef sender, const GameEventArgs& e);

    std::vector<Entry> m_Entries;
};

} // namespace brumbix::test
