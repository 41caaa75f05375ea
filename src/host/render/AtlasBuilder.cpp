#include "host/render/AtlasBuilder.h"

#include "host/render/ShelfPacker.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <set>

namespace brumbix::host {

namespace {

constexpr int kGap = 2;

} // namespace

AtlasBuild BuildAtlas(const std::vector<AtlasPiece>& pieces, std::string_view textureFile, int maxSide) {
    AtlasPage build;
    std::set<std::string> names;
    for (const AtlasPiece& piece : pieces) {
        if (piece.pixels == nullptr) {
            return Fail("\"" + piece.name + "\" has no pixels");
        }
        if (!names.insert(piece.name).second) {
            return Fail("two pieces are named \"" + piece.name + "\"");
        }
        const SpriteBorder& b = piece.border;
        if (b.left < 0 || b.right < 0 || b.top < 0 || b.bottom < 0 || b.left + b.right > piece.pixels->w ||
            b.bottom + b.top > piece.pixels->h) {
            return Fail("the border of \"" + piece.name + "\" does not fit its picture");
        }
    }
    std::vector<std::size_t> order(pieces.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return pieces[a].pixels->h > pieces[b].pixels->h; });
    for (int side = 64; side <= maxSide; side *= 2) {
        ShelfPacker packer(side, side, kGap);
        std::vector<ShelfPacker::Place> places(pieces.size());
        bool fits = true;
        for (std::size_t index : order) {
            const auto place = packer.Insert(pieces[index].pixels->w, pieces[index].pixels->h);
            if (!place) {
                fits = false;
                break;
            }
            places[index] = *place;
        }
        if (!fits) {
            continue;
        }
        build.page = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888);
        if (build.page == nullptr) {
            return Fail(std::string("cannot make the page: ") + SDL_GetError());
        }
        SDL_FillRect(build.page, nullptr, 0);
        std::string lines;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            SDL_Surface* pixels = pieces[i].pixels;
            SDL_SetSurfaceBlendMode(pixels, SDL_BLENDMODE_NONE);
            SDL_Rect target{places[i].x, places[i].y, pixels->w, pixels->h};
            SDL_BlitSurface(pixels, nullptr, build.page, &target);
            // One sprite a line, in the order given.
            nlohmann::ordered_json entry = {
                {"x", target.x}, {"y", target.y}, {"w", target.w}, {"h", target.h}};
            const SpriteBorder& b = pieces[i].border;
            if (!b.IsZero()) {
                entry["border"] = {b.left, b.bottom, b.right, b.top};
            }
            lines += std::string(lines.empty() ? "" : ",\n") + "\t\t" +
                     nlohmann::json(pieces[i].name).dump() + ": " + entry.dump();
        }
        build.json = "{\n\t\"texture\": " + nlohmann::json(std::string(textureFile)).dump() +
                     ",\n\t\"sprites\": {\n" + lines + "\n\t}\n}\n";
        return build;
    }
    return Fail("the pieces do not fit a page of " + std::to_string(maxSide) + " pixels");
}

Result<SpriteBorder> ReadSvgBorder(std::string_view svg) {
    const std::size_t root = svg.find("<svg");
    if (root == std::string_view::npos) {
        return Fail("not an SVG picture");
    }
    const std::size_t rootEnd = svg.find('>', root);
    const std::string_view element =
        svg.substr(root, rootEnd == std::string_view::npos ? svg.npos : rootEnd - root);
    const std::size_t at = element.find("data-border=\"");
    if (at == std::string_view::npos) {
        return SpriteBorder{};
    }
    const std::size_t start = at + 13;
    const std::size_t end = element.find('"', start);
    if (end == std::string_view::npos) {
        return Fail("data-border is not closed");
    }
    std::string_view values = element.substr(start, end - start);
    int parts[4] = {0, 0, 0, 0};
    int count = 0;
    while (!values.empty()) {
        while (!values.empty() && values.front() == ' ') {
            values.remove_prefix(1);
        }
        if (values.empty()) {
            break;
        }
        if (count == 4) {
            count = 5;
            break;
        }
        const auto [ptr, ec] = std::from_chars(values.data(), values.data() + values.size(), parts[count]);
        if (ec != std::errc() || parts[count] < 0 || (ptr != values.data() + values.size() && *ptr != ' ')) {
            count = -1;
            break;
        }
        values.remove_prefix(static_cast<std::size_t>(ptr - values.data()));
        ++count;
    }
    if (count != 4) {
        return Fail("data-border must be four whole numbers: left bottom right top");
    }
    return SpriteBorder{parts[0], parts[1], parts[2], parts[3]};
}

} // namespace brumbix::host
