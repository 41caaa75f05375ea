// brumbix_atlas --name NAME --out FOLDER --svg-dir FOLDER PICTURE.png...
//
// Packs the pictures into FOLDER/NAME.png and writes FOLDER/NAME.spriteatlas naming each sprite after
// its file; the nine-slice border of each comes from the SVG of the same name in --svg-dir. The page's
// pixels also go to FOLDER/NAME.texture, which the game loads without decoding the PNG.
#include "host/asset/ContentFiles.h"
#include "host/asset/PackedTexture.h"
#include "host/asset/TextureAsset.h"
#include "host/render/AtlasBuilder.h"

#include <SDL_image.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Returns the exit status, so that main can report and leave in one statement.
int Quit(const std::string& message) {
    std::fprintf(stderr, "brumbix_atlas: %s\n", message.c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    using namespace brumbix::host;
    std::string name;
    std::filesystem::path out;
    std::filesystem::path svgDir;
    std::vector<std::filesystem::path> pictures;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option counts only when a value follows it. A known option given last, such as a
        // final --out, falls through to the branch below and is reported as unknown.
        if ((arg == "--name" || arg == "--out" || arg == "--svg-dir") && i + 1 < argc) {
            const std::string value = argv[++i];
            if (arg == "--name") {
                name = value;
            } else if (arg == "--out") {
                out = value;
            } else {
                svgDir = value;
            }
        } else if (arg.rfind("--", 0) == 0) {
            return Quit("unknown option " + arg);
        } else {
            pictures.emplace_back(arg);
        }
    }
    if (name.empty() || out.empty() || svgDir.empty()) {
        return Quit("usage: brumbix_atlas --name NAME --out FOLDER --svg-dir FOLDER PICTURE.png...");
    }
    std::vector<AtlasPiece> pieces;
    // Captures the list by reference, so it frees whatever has been loaded by the time it is
    // called. AtlasPiece holds a raw surface pointer, so each early return after a load has to
    // call this.
    auto release = [&pieces] {
        for (AtlasPiece& piece : pieces) {
            SDL_FreeSurface(piece.pixels);
        }
    };
    for (const auto& picture : pictures) {
        AtlasPiece piece;
        // The stem is both the sprite's name and the key to its SVG: art/coin.png becomes sprite
        // coin and looks for coin.svg in the SVG folder.
        piece.name = picture.stem().string();
        piece.pixels = IMG_Load(picture.c_str());
        if (piece.pixels == nullptr) {
            release();
            return Quit("cannot read " + picture.string() + ": " + IMG_GetError());
        }
        const std::filesystem::path svg = svgDir / (piece.name + ".svg");
        std::ifstream in(svg, std::ios::binary);
        // An SVG that cannot be opened yields an empty text here, so it is ReadSvgBorder that
        // decides what that means.
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const Result<SpriteBorder> border = ReadSvgBorder(text);
        if (!border) {
            // This piece is not in the list yet, so release() would miss its surface.
            SDL_FreeSurface(piece.pixels);
            release();
            return Quit(svg.string() + ": " + border.error());
        }
        piece.border = border.value();
        pieces.push_back(piece);
    }
    const std::string textureFile = name + ".png";
    AtlasBuild built = BuildAtlas(pieces, textureFile);
    // The source surfaces are no longer needed once BuildAtlas has returned, and freeing them
    // before the check covers success and failure alike.
    release();
    if (!built) {
        return Quit(name + ": " + built.error());
    }
    const AtlasPage& build = built.value();
    // The error code keeps create_directories from throwing; a folder that could not be made shows
    // up as a failed PNG save just below.
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    const std::filesystem::path png = out / textureFile;
    const bool saved = IMG_SavePNG(build.page, png.c_str()) == 0;
    // The page is freed before the result is looked at, so the failure path does not leak it; from
    // here on only build.json is used.
    SDL_FreeSurface(build.page);
    if (!saved) {
        return Quit("cannot write " + png.string() + ": " + IMG_GetError());
    }
    // From the PNG as written, so that both forms hold the same pixels by construction.
    const Result<std::vector<std::uint8_t>> pngBytes = ReadWholeFile(png);
    if (!pngBytes) {
        return Quit(pngBytes.error());
    }
    const AssetResult decoded = TextureAsset::Decode(name, pngBytes.value());
    // The conversion gives null when decoding failed, and the message then comes from the decode
    // result.
    const auto page = LoadedAs<TextureAsset>(decoded);
    if (!page) {
        return Quit("cannot read back " + png.string() + ": " + decoded.error());
    }
    const Result<std::vector<std::uint8_t>> packed = PackTexture(page->Surface());
    const std::filesystem::path packedFile = out / (name + kPackedTextureExtension);
    if (!packed) {
        return Quit(packedFile.string() + ": " + packed.error());
    }
    std::ofstream texture(packedFile, std::ios::binary | std::ios::trunc);
    texture.write(reinterpret_cast<const char*>(packed.value().data()),
                  static_cast<std::streamsize>(packed.value().size()));
    // Closing flushes the buffered bytes, so a write that fails only at that point is still caught
    // by the check that follows.
    texture.close();
    if (!texture) {
        return Quit("cannot write " + packedFile.string());
    }
    std::ofstream json(out / (name + ".spriteatlas"), std::ios::binary | std::ios::trunc);
    json << build.json;
    if (!json) {
        return Quit("cannot write " + (out / (name + ".spriteatlas")).string());
    }
    return 0;
}
