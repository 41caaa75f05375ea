#pragma once

#include <optional>
#include <vector>

namespace brumbix::host {

// Places rectangles on a fixed page in rows ("shelves"), each row as tall as its tallest piece, with a
// gap between pieces so that filtering never bleeds one into the next.
class ShelfPacker {
public:
    struct Place {
        int x = 0;
        int y = 0;
    };

    ShelfPacker(int width, int height, int gap);

    // Where a piece of that size goes, or nothing when the page is full (or the piece is larger).
    std::optional<Place> Insert(int width, int height);
    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    // How far down the page is used.
    int UsedHeight() const;

private:
    struct Shelf {
        int y;
        int height;
        int used;
    };

    int m_Width;
    int m_Height;
    int m_Gap;
    std::vector<Shelf> m_Shelves;
};

} // namespace brumbix::host
