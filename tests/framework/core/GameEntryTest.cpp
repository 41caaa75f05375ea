#include "framework/core/event/EventManager.h"
#include "framework/core/log/LoggerManager.h"
#include "host/Console.h"
#include "support/FrameworkFixture.h"

#include <string>
#include <typeinfo>
#include <vector>

namespace brumbix {
namespace {

// Counts its own updates so that the visiting order can be checked.
class ProbeModule final : public GameModule {
public:
    void Update(float, float) override { ++updates; }
    int updates = 0;
};

using GameEntryTest = test::FrameworkFixture;

TEST_F(GameEntryTest, CreatesTheModulesInSlotOrder) {
    ASSERT_EQ(GameEntry::Modules().size(), kModuleSlotCount);
    for (std::size_t i = 0; i < kModuleSlotCount; ++i) {
        EXPECT_EQ(GameEntry::Modules()[i].get(), &GameEntry::Slot(static_cast<ModuleSlot>(i)))
            << ModuleSlotName(static_cast<ModuleSlot>(i));
    }
    EXPECT_EQ(&GameEntry::Event(), &GameEntry::Slot(ModuleSlot::Event));
}

TEST_F(GameEntryTest, GetComponentReturnsTheRegisteredInstance) {
    EXPECT_EQ(&GameEntry::GetComponent<LoggerManager>(), &GameEntry::Logger());
    EXPECT_EQ(GameEntry::Modules().size(), kModuleSlotCount);
    ProbeModule& probe = GameEntry::GetComponent<ProbeModule>();
    EXPECT_EQ(&GameEntry::GetComponent<ProbeModule>(), &probe);
    EXPECT_EQ(GameEntry::Modules().size(), kModuleSlotCount + 1);
}

TEST_F(GameEntryTest, RefusesNullAndDuplicateModules) {
    std::vector<std::string> errors;
    host::SetConsoleSink([&](host::ConsoleLevel level, std::string_view text) {
        if (level == host::ConsoleLevel::Error) {
            errors.emplace_back(text);
        }
    });
    GameEntry::RegisterComponent(nullptr);
    GameModule& first = GameEntry::GetComponent<ProbeModule>();
    GameEntry::RegisterComponent(std::make_unique<ProbeModule>());
    host::SetConsoleSink({});
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "Game Framework component is invalid.");
    EXPECT_EQ(errors[1], "Game Framework component type '" + std::string(typeid(ProbeModule).name()) +
                             "' is already exist.");
    EXPECT_EQ(&GameEntry::GetComponent<ProbeModule>(), &first);
}

TEST_F(GameEntryTest, EveryFrameVisitsEachModuleOnceAndShutdownEndsIt) {
    ProbeModule& probe = GameEntry::GetComponent<ProbeModule>();
    Frame();
    Frame();
    EXPECT_EQ(probe.updates, 2);
    GameEntry::Shutdown();
    Frame();
    EXPECT_EQ(probe.updates, 2);
    EXPECT_TRUE(GameEntry::Modules().empty());
    EXPECT_EQ(&GameEntry::Event(), &GameEntry::Slot(ModuleSlot::Event));
}

} // namespace
} // namespace brumbix
