#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

typedef struct _TTF_Font TTF_Font;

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

    // The face at that pixel size (clamped to 1..kMaxPixelSize); null when its file does not open (an
    // Error line, once per face).
    TTF_Font* Font(int face, int pixelSize);
    // The first face, starting with `face` and then from the default on, that has the character; -1 when
    // none has it.
    int FaceFor(int face, int pixelSize, char32_t character);

private:
    struct Face {
        std::string name;
        std::filesystem::path file;
        std::vector<std::uint8_t> bytes; // read once; each size opens from memory
        bool failed = false;
        std::map<int, TTF_Font*> sizes;
    };

    bool Load(Face& face);

    std::vector<std::unique_ptr<Face>> m_Faces;
    bool m_Started = false;
};

} // namespace brumbix::host
