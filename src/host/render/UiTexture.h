#pragma once

#include <cstdint>
#include <memory>

struct SDL_Surface;

namespace brumbix::host {

// Pixels that widgets draw from: an ARGB8888 surface in memory, usable with no window. A renderer makes
// its own texture of it on first use and again whenever the revision changes.
class UiTexture {
public:
    // Takes the surface (converted to ARGB8888 when it is of another format); null for a null surface or
    // one that cannot be converted.
    static std::shared_ptr<UiTexture> Adopt(SDL_Surface* surface);
    // Uses a surface that `owner` keeps alive (an asset's texture, say); it must be ARGB8888.
    static std::shared_ptr<UiTexture> Share(SDL_Surface* surface, std::shared_ptr<const void> owner);
    // A new surface of that size, every pixel transparent.
    static std::shared_ptr<UiTexture> Blank(int width, int height);

    ~UiTexture();
    UiTexture(const UiTexture&) = delete;
    UiTexture& operator=(const UiTexture&) = delete;

    SDL_Surface* Surface() const { return m_Surface; }
    int Width() const;
    int Height() const;
    // Unique for the life of the process, so that renderers can key their copies on it.
    std::uint64_t Id() const { return m_Id; }
    std::uint32_t Revision() const { return m_Revision; }
    // After the pixels changed: renderers upload them again.
    void MarkChanged() { ++m_Revision; }

private:
    UiTexture(SDL_Surface* surface, bool owned, std::shared_ptr<const void> owner);

    SDL_Surface* m_Surface;
    bool m_Owned;
    std::shared_ptr<const void> m_Owner;
    std::uint64_t m_Id;
    std::uint32_t m_Revision = 0;
};

} // namespace brumbix::host
