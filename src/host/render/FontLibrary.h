#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

typedef struct _TTF_Font TTF_Font;
typedef struct FT_LibraryRec_* FT_Library;
typedef struct FT_FaceRec_* FT_Face;
typedef struct FT_SizeRec_* FT_Size;

namespace brumbix::host {

// The faces text is drawn with, by name, opened at whatever pixel sizes are asked for. "Default" is
// WenQuanYi Micro Hei (Latin and CJK in one face) and "Latin" is DejaVu Sans; a character a face lacks
// is taken from the next face that has it, Default first.
class FontLibrary {
public:
    static constexpr const char* kDefaultFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    static constexpr const char* kLatinFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr int kMaxPixelSize = 512;

    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Adds a face, or points a name at another file; the index stays the same for a known name.
    int SetFace(std::string_view name, std::filesystem::path file);
    // The face of that name; the default face (0) for a name not known.
    int FaceIndex(std::string_view name) const;
    std::size_t FaceCount() const { return m_Faces.size(); }

    // The face set to that pixel size (clamped to 1..kMaxPixelSize); null when its file does not open (an
    // Error line, once per face). Sizes share a few opened copies of the face, so the pointer is only
    // sure to be at that size until the next call for the same face.
    TTF_Font* Font(int face, int pixelSize);
    // The first face, starting with `face` and then from the default on, that has the character; -1 when
    // none has it.
    int FaceFor(int face, char32_t character);
    // How far the pen moves past the character in that face, and the kerning between two of its
    // characters, in whole pixels as Font() would give them. Measuring text tries many sizes, and a size
    // of its own per pixel size here keeps that from changing the size of an opened copy each time.
    int Advance(int face, int pixelSize, char32_t character);
    int Kerning(int face, int pixelSize, char32_t previous, char32_t character);

private:
    static constexpr std::size_t kOpenCopies = 4;

    struct Slot {
        TTF_Font* font = nullptr;
        int size = 0;
        std::uint64_t used = 0;
    };
    struct Face {
        std::string name;
        std::filesystem::path file;
        std::vector<std::uint8_t> bytes; // read once; the face opens from memory
        bool failed = false;
        // Opening the large face costs far more than setting an open one to another size, so only a few
        // copies are opened, and the one used longest ago is set to a new size. Several copies keep text
        // that takes turns between a few sizes from changing a size at every character.
        std::array<Slot, kOpenCopies> copies{};
        std::size_t open = 0;
        // The same bytes opened straight with FreeType, which reads them in place, with a size per pixel
        // size: for measuring and for asking whether the face has a character.
        FT_Face metrics = nullptr;
        std::map<int, FT_Size> metricSizes;
    };

    bool Load(Face& face);
    // Opens one more copy of the face at that size; null (and the face failed) when it does not open.
    TTF_Font* OpenCopy(Face& face, int pixelSize);
    static void Close(Face& face);
    // The face's own FreeType face with that pixel size active; null when it does not open.
    FT_Face Metrics(Face& face, int pixelSize);
    FT_Face MetricsFace(Face& face);

    std::vector<std::unique_ptr<Face>> m_Faces;
    bool m_Started = false;
    std::uint64_t m_Uses = 0;
    FT_Library m_Library = nullptr;
};

} // namespace brumbix::host
