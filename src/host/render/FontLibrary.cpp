#include "host/render/FontLibrary.h"

#include "host/Console.h"
#include "host/asset/ContentFiles.h"

#include <SDL_ttf.h>
#include <algorithm>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_SIZES_H
#include <string>

namespace brumbix::host {

FontLibrary::FontLibrary() {
    SetFace("Default", kDefaultFile);
    SetFace("Latin", kLatinFile);
}

void FontLibrary::Close(Face& face) {
    for (std::size_t i = 0; i < face.open; ++i) {
        TTF_CloseFont(face.copies[i].font);
        face.copies[i] = Slot{};
    }
    face.open = 0;
    if (face.metrics != nullptr) {
        FT_Done_Face(face.metrics); // its sizes with it
        face.metrics = nullptr;
    }
    face.metricSizes.clear();
}

FontLibrary::~FontLibrary() {
    for (auto& face : m_Faces) {
        Close(*face);
    }
    if (m_Started) {
        TTF_Quit();
    }
    if (m_Library != nullptr) {
        FT_Done_FreeType(m_Library);
    }
}

int FontLibrary::SetFace(std::string_view name, std::filesystem::path file) {
    for (std::size_t i = 0; i < m_Faces.size(); ++i) {
        Face& face = *m_Faces[i];
        if (face.name == name) {
            Close(face);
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

TTF_Font* FontLibrary::OpenCopy(Face& face, int pixelSize) {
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
        Close(face);
        face.failed = true;
        face.bytes.clear();
        ConsolePrint(ConsoleLevel::Error, "Cannot open the font \"" + face.name + "\" (" +
                                              face.file.string() + "): " + TTF_GetError());
        return nullptr;
    }
    face.copies[face.open++] = Slot{font, pixelSize, ++m_Uses};
    return font;
}

TTF_Font* FontLibrary::Font(int faceIndex, int pixelSize) {
    if (faceIndex < 0 || faceIndex >= static_cast<int>(m_Faces.size())) {
        faceIndex = 0;
    }
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    Face& face = *m_Faces[static_cast<std::size_t>(faceIndex)];
    Slot* oldest = nullptr;
    for (std::size_t i = 0; i < face.open; ++i) {
        Slot& copy = face.copies[i];
        if (copy.size == pixelSize) {
            copy.used = ++m_Uses;
            return copy.font;
        }
        if (oldest == nullptr || copy.used < oldest->used) {
            oldest = &copy;
        }
    }
    if (face.open < kOpenCopies || oldest == nullptr) {
        return OpenCopy(face, pixelSize);
    }
    if (TTF_SetFontSize(oldest->font, pixelSize) != 0) {
        ConsolePrint(ConsoleLevel::Error, "Cannot set the font \"" + face.name + "\" to size " +
                                              std::to_string(pixelSize) + ": " + TTF_GetError());
        oldest->size = 0; // unknown now: set it again on the next call
        return nullptr;
    }
    oldest->size = pixelSize;
    oldest->used = ++m_Uses;
    return oldest->font;
}

FT_Face FontLibrary::MetricsFace(Face& face) {
    if (face.metrics != nullptr) {
        return face.metrics;
    }
    if (m_Library == nullptr && FT_Init_FreeType(&m_Library) != 0) {
        m_Library = nullptr;
        return nullptr;
    }
    if (!Load(face)) {
        return nullptr;
    }
    if (FT_New_Memory_Face(m_Library, face.bytes.data(), static_cast<FT_Long>(face.bytes.size()), 0,
                           &face.metrics) != 0) {
        face.metrics = nullptr;
        Close(face);
        face.failed = true;
        face.bytes.clear();
        ConsolePrint(ConsoleLevel::Error,
                     "Cannot open the font \"" + face.name + "\" (" + face.file.string() + ")");
        return nullptr;
    }
    return face.metrics;
}

FT_Face FontLibrary::Metrics(Face& face, int pixelSize) {
    FT_Face metrics = MetricsFace(face);
    if (metrics == nullptr) {
        return nullptr;
    }
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    auto found = face.metricSizes.find(pixelSize);
    if (found == face.metricSizes.end()) {
        FT_Size size = nullptr;
        if (FT_New_Size(metrics, &size) != 0) {
            return nullptr;
        }
        // Set as the renderer sets a size (points at 72 dpi), so the numbers come out the same.
        if (FT_Activate_Size(size) != 0 || FT_Set_Char_Size(metrics, 0, pixelSize * 64, 0, 0) != 0) {
            FT_Done_Size(size);
            return nullptr;
        }
        found = face.metricSizes.emplace(pixelSize, size).first;
    } else if (FT_Activate_Size(found->second) != 0) {
        return nullptr;
    }
    return metrics;
}

int FontLibrary::Advance(int faceIndex, int pixelSize, char32_t character) {
    if (faceIndex < 0 || faceIndex >= static_cast<int>(m_Faces.size())) {
        faceIndex = 0;
    }
    FT_Face metrics = Metrics(*m_Faces[static_cast<std::size_t>(faceIndex)], pixelSize);
    FT_Fixed units = 0;
    if (metrics == nullptr ||
        FT_Get_Advance(metrics, FT_Get_Char_Index(metrics, character), FT_LOAD_NO_SCALE, &units) != 0) {
        return 0;
    }
    // Hinting leaves advances alone but for rounding them to whole pixels, so the width table scaled
    // and rounded is what a hinted load of the glyph gives, with no glyph loaded or hinted.
    return static_cast<int>((FT_MulFix(units, metrics->size->metrics.x_scale) + 32) >> 6);
}

int FontLibrary::Kerning(int faceIndex, int pixelSize, char32_t previous, char32_t character) {
    if (faceIndex < 0 || faceIndex >= static_cast<int>(m_Faces.size())) {
        faceIndex = 0;
    }
    FT_Face metrics = Metrics(*m_Faces[static_cast<std::size_t>(faceIndex)], pixelSize);
    if (metrics == nullptr || !FT_HAS_KERNING(metrics)) {
        return 0;
    }
    FT_Vector delta{};
    if (FT_Get_Kerning(metrics, FT_Get_Char_Index(metrics, previous), FT_Get_Char_Index(metrics, character),
                       FT_KERNING_DEFAULT, &delta) != 0) {
        return 0;
    }
    return static_cast<int>(delta.x >> 6);
}

int FontLibrary::FaceFor(int face, char32_t character) {
    if (face < 0 || face >= static_cast<int>(m_Faces.size())) {
        face = 0;
    }
    // Whether a face has a character does not depend on its size, so asking opens no copy.
    auto has = [&](int index) {
        FT_Face metrics = MetricsFace(*m_Faces[static_cast<std::size_t>(index)]);
        return metrics != nullptr && FT_Get_Char_Index(metrics, character) != 0;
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
