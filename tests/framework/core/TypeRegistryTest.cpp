/*
 * Registers two small classes under a private base and checks that they can be found, created and
 * listed by name. The registrations sit at namespace scope and the registry is shared by the
 * tests, so a name added by one test would show up in the list another one expects.
 */
#include "framework/core/typelookup/TypeRegistry.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace brumbix {
namespace {

// A base of its own, so this registry holds only what this file registers.
class Gadget {
public:
    virtual ~Gadget() = default;
    virtual int Kind() const = 0;
};
class Lamp final : public Gadget {
public:
    int Kind() const override { return 1; }
};
class Fan final : public Gadget {
public:
    int Kind() const override { return 2; }
};

BRUMBIX_REGISTER_TYPE(Gadget, Lamp);
BRUMBIX_REGISTER_TYPE(Gadget, Fan);

TEST(TypeRegistryTest, NamesResolveOnlyToRegisteredClasses) {
    ASSERT_NE(TypeRegistry<Gadget>::GetType("Lamp"), nullptr);
    EXPECT_EQ(TypeRegistry<Gadget>::GetType("Lamp")()->Kind(), 1);
    EXPECT_EQ(TypeRegistry<Gadget>::Create("Fan")->Kind(), 2);
    // Near misses show that the match is exact: no namespace prefix, no other case, no trailing
    // space.
    for (const char* unknown : {"Heater", "brumbix::Lamp", "lamp", "Lamp "}) {
        SCOPED_TRACE(unknown);
        // Asked twice: an unknown name stays unknown and nothing is remembered for it.
        EXPECT_EQ(TypeRegistry<Gadget>::GetType(unknown), nullptr);
        EXPECT_EQ(TypeRegistry<Gadget>::GetType(unknown), nullptr);
        EXPECT_EQ(TypeRegistry<Gadget>::Create(unknown), nullptr);
    }
    // A second registration of a name returns false and the first factory stays, so "Lamp" still
    // creates kind 1, not the Fan's 2.
    EXPECT_FALSE(TypeRegistry<Gadget>::Register("Lamp", [] { return std::unique_ptr<Gadget>(new Fan()); }));
    EXPECT_EQ(TypeRegistry<Gadget>::Create("Lamp")->Kind(), 1);
}

TEST(TypeRegistryTest, AnEmptyNameIsRefused) {
    try {
        TypeRegistry<Gadget>::GetType("");
        ADD_FAILURE() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Type name is invalid.");
    }
}

TEST(TypeRegistryTest, GetTypesListsEveryRegisteredNameAfterEmptyingTheResults) {
    std::vector<std::string> results = {"stale"};
    TypeRegistry<Gadget>::GetTypes(results);
    // The names come back sorted, although Lamp was registered first.
    EXPECT_EQ(results, (std::vector<std::string>{"Fan", "Lamp"}));
    EXPECT_EQ(TypeRegistry<Gadget>::GetTypes(), results);
}

} // namespace
} // namespace brumbix
