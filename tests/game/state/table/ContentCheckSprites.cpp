/*
 * Follows the pictures named by the item and turntable rows down to the files that supply them.
 * Each "atlas.sprite" name must lead to a readable atlas, a sprite listed in it and an SVG file in
 * the art folder. The atlases read on the way are kept, and at the end each one is compared with
 * its whole art folder to find an atlas that is out of step. Atlases that no such row names are
 * not looked at.
 */
#include "ContentChecker.h"
#include "game/state/table/ItemTable.h"
#include "game/state/table/TurntableTable.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <system_error>

namespace brumbix::test {

namespace {

// The sprites of content/Atlas/<atlas>.spriteatlas, or none when it cannot be read.
struct ShippedAtlas {
    // Tells an atlas that could not be read from one that was read but lists no sprites.
    bool read = false;
    std::set<std::string> sprites;
};

// Parsing runs with exceptions turned off, so broken JSON yields a discarded value that is no
// object. A missing file, bad JSON and a wrong layout therefore all return with read still false.
ShippedAtlas ReadAtlas(const std::filesystem::path& file) {
    ShippedAtlas atlas;
    std::ifstream in(file, std::ios::binary);
    const nlohmann::json doc = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    if (!doc.is_object() || !doc.contains("sprites") || !doc["sprites"].is_object()) {
        return atlas;
    }
    atlas.read = true;
    for (const auto& [name, entry] : doc["sprites"].items()) {
        atlas.sprites.insert(name);
    }
    return atlas;
}

// Collects the names of the SVG files directly inside the folder, without their extension:
// "Coin.svg" becomes "Coin". A folder that can not be opened sets ec instead of throwing and gives
// an empty set.
std::set<std::string> ArtOf(const std::filesystem::path& folder) {
    std::set<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.path().extension() == ".svg") {
            names.insert(entry.path().stem().string());
        }
    }
    return names;
}

} // namespace

ContentProblems CheckSprites(TableManager& tables, const std::filesystem::path& contentFolder) {
    ContentProblems problems;
    std::vector<std::string>& list = problems["Sprites"];
    // Holds the atlases by name, failed reads included, so a file is parsed once however many rows
    // use it.
    std::map<std::string, ShippedAtlas> atlases;
    const auto need = [&](const std::string& where, const std::string& picture) {
        // The split is at the first dot, so "Common.Icon.Big" means sprite "Icon.Big" in atlas
        // "Common".
        const std::size_t dot = picture.find('.');
        if (dot == std::string::npos) {
            return; // the table's own area reports a picture that is not "atlas.sprite"
        }
        const std::string atlasName = picture.substr(0, dot);
        const std::string sprite = picture.substr(dot + 1);
        auto found = atlases.find(atlasName);
        if (found == atlases.end()) {
            found =
                atlases.emplace(atlasName, ReadAtlas(contentFolder / "Atlas" / (atlasName + ".spriteatlas")))
                    .first;
        }
        // The tests run from atlas to sprite to art file and stop at the first failure, so a
        // picture gets one message at most.
        if (!found->second.read) {
            list.push_back(where + ": " + picture + ": no atlas Atlas/" + atlasName + ".spriteatlas");
        } else if (!found->second.sprites.contains(sprite)) {
            list.push_back(where + ": " + picture + ": the atlas has no sprite \"" + sprite + "\"");
        } else if (std::error_code ec; !std::filesystem::is_regular_file(
                       contentFolder / "Art" / atlasName / (sprite + ".svg"), ec)) {
            list.push_back(where + ": " + picture + ": no Art/" + atlasName + "/" + sprite +
                           ".svg to draw it");
        }
    };
    for (const Tab_Item* item : tables.Item().GetAll()) {
        need("Item.txt id " + std::to_string(item->Id()) + " column 4", item->Icon());
    }
    for (const Tab_Turntable* slot : tables.Turntable().GetAll()) {
        need("Turntable.txt id " + std::to_string(slot->Id()) + " column 5", slot->Icon());
    }
    // The shipped atlas is packed from its art folder: the two list the same sprites.
    for (const auto& [name, atlas] : atlases) {
        // The rows that name an unreadable atlas have reported it already.
        if (!atlas.read) {
            continue;
        }
        // Comparing whole sets finds differences both ways: art that was never packed and sprites
        // whose art is gone. A missing art folder counts as empty.
        const std::set<std::string> art = ArtOf(contentFolder / "Art" / name);
        if (art != atlas.sprites) {
            list.push_back("Atlas/" + name + ".spriteatlas does not list the sprites of Art/" + name +
                           "/: pack it again with brumbix_atlas");
        }
    }
    return problems;
}

} // namespace brumbix::test
