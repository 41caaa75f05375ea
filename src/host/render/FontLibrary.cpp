#include "host/render/FontLibrary.h"

#include "host/Console.h"
#include "host/asset/ContentFiles.h"

#include <SDL_ttf.h>
#include <algorithm>
#include <fstream>
#include <iterator>

namespace brumbix::host {

FontLibrary::FontLibrary() {
    SetFace("Default", kDefaultFile);
    SetFace("Latin", kLatinFile);
}

FontLibrary::~FontLibrary() {
    for (auto& face : m_Faces) {
        for (auto& [size, font] : face->sizes) {
            TTF_CloseFont(font);
        }
    }
    if (m_Started) {
        TTF_Quit();
    }
}

int FontLibrary::SetFace(std::string_view name, std::filesystem::path file) {
    for (std::size_t i = 0; i < m_Faces.size(); ++i) {
        Face& face = *m_Faces[i];
        if (face.name == name) {
            for (auto& [size, font] : face.sizes) {
                TTF_CloseFont(font);
            }
            face.sizes.clear();
            face.bytes.clear();
            face.failed = false;
            face.file = std::move(file);
            return static_cast<int>(i);
        }
    }
    auto face = std::make_unique<Face>();
    face->name = std::string(name);
    face->file = std::move(file);
    m_Faces.push_back(std::move(face));
    return static_cast<int>(m_Faces.size() - 1);
}

int FontLibrary::FaceIndex(std::string_view name) const {
    for (std::size_t i = 0; i < m_Faces.size(); ++i) {
        if (m_Faces[i]->name == name) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

bool FontLibrary::Load(Face& face) {
    if (!face.bytes.empty()) {
        return true;
    }
    if (face.failed) {
        return false;
    }
    // One sized read: a font is megabytes, far too many to take a byte at a time.
    if (Result<std::vector<std::uint8_t>> read = ReadWholeFile(face.file)) {
        face.bytes = std::move(read.value());
    }
    if (face.bytes.empty()) {
        face.failed = true;
        ConsolePrint(ConsoleLevel::Error,
                     "Cannot read the font \"" + face.name + "\" from " + face.file.string());
        return false;
    }
    return true;
}

TTF_Font* FontLibrary::Font(int faceIndex, int pixelSize) {
    if (faceIndex < 0 || faceIndex >= static_cast<int>(m_Faces.size())) {
        faceIndex = 0;
    }
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    Face& face = *m_Faces[static_cast<std::size_t>(faceIndex)];
    if (auto found = face.sizes.find(pixelSize); found != face.sizes.end()) {
        return found->second;
    }
    if (!m_Started) {
        if (TTF_Init() != 0) {
            ConsolePrint(ConsoleLevel::Error,
                         std::string("Cannot start the font library: ") + TTF_GetError());
            return nullptr;
        }
        m_Started = true;
    }
    if (!Load(face)) {
        return nullptr;
    }
    SDL_RWops* bytes = SDL_RWFromConstMem(face.bytes.data(), static_cast<int>(face.bytes.size()));
    TTF_Font* font = TTF_OpenFontRW(bytes, 1, pixelSize);
    if (font == nullptr) {
        face.failed = true;
        face.bytes.clear();
        ConsolePrint(ConsoleLevel::Error, "Cannot open the font \"" + face.name + "\" (" +
                                              face.file.string() + "): " + TTF_GetError());
        return nullptr;
    }
    face.sizes.emplace(pixelSize, font);
    return font;
}

int FontLibrary::FaceFor(int face, int pixelSize, char32_t character) {
    if (face < 0 || face >= static_cast<int>(m_Faces.size())) {
        face = 0;
    }
    auto has = [&](int index) {
        TTF_Font* font = Font(index, pixelSize);
        return font != nullptr && TTF_GlyphIsProvided32(font, static_cast<Uint32>(character)) != 0;
    };
    if (has(face)) {
        return face;
    }
    for (int i = 0; i < static_cast<int>(m_Faces.size()); ++i) {
        if (i != face && has(i)) {
            return i;
        }
    }
    return -1;
}

} // namespace brumbix::host
