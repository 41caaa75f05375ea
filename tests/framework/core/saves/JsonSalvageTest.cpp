#include "framework/core/json/JsonSalvage.h"

#include <gtest/gtest.h>

namespace brumbix {
namespace {

TEST(JsonSalvageTest, KeepsEveryMemberThatStillReads) {
    struct Case {
        const char* text;
        const char* kept; // the salvaged object, as JSON
    };
    const Case cases[] = {
        {R"({"a":1,"b":"x","c":[1,2]})", R"({"a":1,"b":"x","c":[1,2]})"},
        // A changed byte breaks one member; those before and after it still read.
        {R"({"a":1,"b";2,"c":true,"d":"t,}"})", R"({"a":1,"c":true,"d":"t,}"})"},
        {R"({"a":1.5,"b":"x\"y","c":)", R"({"a":1.5,"b":"x\"y"})"},
        // Cut off inside a value: a number might have gone on, so it is not kept.
        {R"({"a":1,"b":12)", R"({"a":1})"},
        {R"({"a":{"nested":1},"b":2,"c":[1)", R"({"b":2})"},
        {R"({"a":1x,"b":null})", R"({"b":null})"},
        {"", "{}"},
        {"\x01\x02 not json at all", "{}"},
        {"[1,2]", "{}"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JsonSalvage::Members(c.text).dump(), JsonData::parse(c.kept).dump()) << c.text;
    }
}

} // namespace
} // namespace brumbix
