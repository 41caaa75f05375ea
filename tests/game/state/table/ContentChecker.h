#pragma once

#include "framework/core/table/TableManager.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace brumbix::test {

// The rules every edit of the game's tables must keep. Each problem names its table file, the row id and
// the column, such as "Culture.txt id 1105 column 14: ...".
using ContentProblems = std::map<std::string, std::vector<std::string>>;

// Loads the 18 tables of a content folder (the folder that holds "Tables/"); a row the loader rejects is a
// problem of the area "Load".
ContentProblems LoadContent(TableManager& tables, const std::filesystem::path& contentFolder);

// Checks the loaded tables; the problems are grouped by area (Roles, Parts, Costs, Skills, Refits, Shop,
// Prizes, Tasks, Guide, Texts, Defines, Items, Sounds, Devices).
ContentProblems CheckContent(TableManager& tables);

// Checks the desktop test store's price list (Config/store.json) against the Shop table, row by row:
// every row sold for money is listed once, under the product id the payment asks for and at the table's
// price, and nothing else is. The problems are of the area "Store".
ContentProblems CheckStore(TableManager& tables, const std::filesystem::path& storeFile);

// Checks that every "atlas.sprite" picture of the Item and Turntable tables is a sprite of the shipped
// atlas (Atlas/<atlas>.spriteatlas under contentFolder, what the asset module loads) drawn from an SVG of
// Art/<atlas>/ (what the build packs into the atlas the screen draws from), and that each such atlas lists
// the sprites of its art folder. The problems are of the area "Sprites".
ContentProblems CheckSprites(TableManager& tables, const std::filesystem::path& contentFolder);

} // namespace brumbix::test
