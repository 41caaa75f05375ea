/*
 * Holds ComponentSettings to the same answers whether it reads a simdjson document or an nlohmann
 * tree. Each key goes through the getters on both sides and the results are compared as one line
 * of text. The loop therefore fixes that the two agree, not what a getter returns for a value of
 * the wrong type.
 */
#include "host/scene/ComponentSettings.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <simdjson.h>
#include <sstream>
#include <string>

namespace brumbix::host {
namespace {

// What every getter makes of one key, with the error it records, as one line to compare.
std::string ReadAll(ComponentSettings& settings, std::string_view key) {
    // The numeric and text fallbacks, such as -7 and "none", do not occur in the entry, so a
    // fallback can be told from a value read.
    std::ostringstream out;
    out << settings.Has(key) << ' ' << settings.Bool(key, false) << ' ' << settings.Int(key, -7) << ' '
        << settings.Float(key, -7.5f) << ' ' << settings.String(key, "none") << ' ';
    const Vector2 two = settings.Vec2(key, {9, 9});
    const Vector3 three = settings.Vec3(key, {9, 9, 9});
    out << two.x << ',' << two.y << ' ' << three.x << ',' << three.y << ',' << three.z << ' ';
    for (const std::string& text : settings.Strings(key)) {
        out << text << ';';
    }
    out << " | " << settings.Error();
    return out.str();
}

// The parser's document and nlohmann's tree of one entry answer every getter alike.
TEST(ComponentSettingsTest, AParsedEntryReadsAsItsJsonTree) {
    const std::string entry = R"({
      "flag": true, "whole": 42, "negative": -3, "big": 4294967296, "huge": 18446744073709551615,
      "real": 2.75, "tiny": 1e-30, "exponent": 1E3, "text": "金币\n", "pair": [1, -2.5], "triple": [1, 2, 3],
      "mixed": [1, "a"], "texts": ["a", "b"], "nested": {"a": 1}, "null": null, "twice": 1, "twice": 2
    })";
    // The parsed element points into memory of the parser, which must outlive it and not parse
    // anything else meanwhile.
    simdjson::dom::parser parser;
    simdjson::dom::element parsed;
    ASSERT_FALSE(parser.parse(entry).get(parsed));
    const nlohmann::json tree = nlohmann::json::parse(entry);
    for (const char* key : {"flag", "whole", "negative", "big", "huge", "real", "tiny", "exponent", "text",
                            "pair", "triple", "mixed", "texts", "nested", "null", "twice", "absent"}) {
        SCOPED_TRACE(key);
        // New settings for each key keep an error recorded for one out of the next comparison.
        ComponentSettings fromTree(tree, "C");
        ComponentSettings fromParsed(ComponentSettings::Parsed{parsed}, "C");
        EXPECT_EQ(ReadAll(fromParsed, key), ReadAll(fromTree, key));
    }
    ComponentSettings fromParsed(ComponentSettings::Parsed{parsed}, "C");
    EXPECT_EQ(fromParsed.Json(), tree);
    // Of two equal keys the last one counts, as in nlohmann's tree.
    EXPECT_EQ(fromParsed.Int("twice", 0), 2);
}

} // namespace
} // namespace brumbix::host
