/*
 * Turns the bytes of a ".font" JSON file into a FontAsset: it reads a family name and, when asked
 * to resolve, looks through the system's font folders for a file whose face carries that name.
 * Decode reads the family before it searches, so malformed bytes fail without a folder being
 * walked. The search keeps nothing between calls, so each one lists the folders and opens faces
 * again.
 */
#include "host/asset/FontAsset.h"

#include "host/asset/AssetPaths.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <ft2build.h>
#include <nlohmann/json.hpp>
#include <system_error>
#include <vector>
#include FT_FREETYPE_H

namespace brumbix::host {
namespace {

// A set XDG_DATA_HOME replaces the HOME folder rather than adding to it, and an empty variable
// counts as unset. With only HOME=/home/u the third folder is /home/u/.local/share/fonts; with
// neither, just the two shared folders remain.
std::vector<std::filesystem::path> FontFolders() {
    std::vector<std::filesystem::path> folders = {"/usr/share/fonts", "/usr/local/share/fonts"};
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        folders.emplace_back(std::filesystem::path(xdg) / "fonts");
    } else if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        folders.emplace_back(std::filesystem::path(home) / ".local" / "share" / "fonts");
    }
    return folders;
}

bool IsFontFile(const std::filesystem::path& file) {
    const std::string ext = ToLowerAscii(file.extension().string());
    return ext == ".ttf" || ext == ".ttc" || ext == ".otf";
}

// The whole style must match, so "Book" passes but "Bold" and "Medium Italic" do not.
bool IsRegularStyle(std::string_view style) {
    static constexpr std::array<std::string_view, 5> kRegular = {"regular", "book", "normal", "roman",
                                                                 "medium"};
    const std::string lower = ToLowerAscii(style);
    return std::find(kRegular.begin(), kRegular.end(), lower) != kRegular.end();
}

} // namespace

Result<std::string> FontAsset::FamilyOf(std::span<const std::uint8_t> bytes) {
    // With exceptions off, damaged text gives a discarded value, which the is_object test below
    // turns away.
    const nlohmann::json doc = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (!doc.is_object() || !doc.contains("family") || !doc["family"].is_string() ||
        doc["family"].get<std::string>().empty()) {
        return Fail("the font names no \"family\"");
    }
    return doc["family"].get<std::string>();
}

std::filesystem::path FontAsset::FindSystemFont(std::string_view family) {
    std::vector<std::filesystem::path> files;
    for (const auto& folder : FontFolders()) {
        std::error_code ec;
        for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            if (it->is_regular_file(ec) && IsFontFile(it->path())) {
                files.push_back(it->path());
            }
        }
    }
    // Directory order is unspecified; sorting makes the choice repeatable for the same set of
    // files.
    std::sort(files.begin(), files.end());
    // Only the face's names are wanted: FreeType's own open (the file mapped, no size set) is several times
    // cheaper than a renderer's font, and reads the same names.
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        return {};
    }
    const std::string wanted = ToLowerAscii(family);
    std::filesystem::path first;
    std::filesystem::path regular;
    for (const auto& file : files) {
        FT_Face face = nullptr;
        // Index 0 opens just the first face of a collection. A file FreeType cannot open is passed
        // over and leaves no face to release.
        if (FT_New_Face(library, file.c_str(), 0, &face) != 0) {
            continue;
        }
        const char* faceFamily = face->family_name;
        const char* faceStyle = face->style_name;
        if (faceFamily != nullptr && ToLowerAscii(faceFamily) == wanted) {
            // The first match is the fallback, and a regular style ends the search.
            // DejaVuSans-Bold.ttf sorts before DejaVuSans.ttf, so the bold file lands in first,
            // yet the second one is returned.
            if (first.empty()) {
                first = file;
            }
            if (faceStyle != nullptr && IsRegularStyle(faceStyle)) {
                regular = file;
            }
        }
        // The name strings belong to the face, so they must not be read after this.
        FT_Done_Face(face);
        if (!regular.empty()) {
            break;
        }
    }
    FT_Done_FreeType(library);
    return regular.empty() ? first : regular;
}

AssetResult FontAsset::Decode(std::string name, std::span<const std::uint8_t> bytes, bool resolve) {
    Result<std::string> read = FamilyOf(bytes);
    if (!read) {
        return Fail(read.error());
    }
    std::string family = std::move(read).value();
    std::filesystem::path file;
    if (resolve) {
        file = FindSystemFont(family);
        if (file.empty()) {
            return Fail("no system font of family \"" + family + "\"");
        }
    }
    return std::make_shared<FontAsset>(std::move(name), std::move(family), std::move(file));
}

} // namespace brumbix::host
