/*
 * Brings a PNG file and a live X11 window into one form, 24-bit colours in rows from the top, so
 * that a test can compare them pixel by pixel. Without BRUMBIX_TEST_X11, Grab returns a picture of
 * 0 by 0.
 */
#include "WindowPicture.h"

#include <SDL_image.h>
#include <SDL_syswm.h>

#if BRUMBIX_TEST_X11
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#endif

namespace brumbix::host::test {

Picture Load(const std::filesystem::path& file) {
    Picture picture;
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (loaded == nullptr) {
        return picture;
    }
    // Whatever layout the PNG had, each pixel becomes one 32-bit value, which the cast below
    // relies on.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    picture.width = argb->w;
    picture.height = argb->h;
    for (int y = 0; y < argb->h; ++y) {
        // pitch counts bytes and may exceed width times 4, so rows are stepped in bytes before the
        // cast.
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x) {
            picture.pixels.push_back(row[x] & 0xFFFFFFu);
        }
    }
    SDL_FreeSurface(argb);
    return picture;
}

Picture Grab(SDL_Window* window) {
    Picture picture;
#if BRUMBIX_TEST_X11
    SDL_SysWMinfo info;
    // SDL reads this version to learn the struct's layout, so it must be set before the query.
    SDL_VERSION(&info.version);
    if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE ||
        info.subsystem != SDL_SYSWM_X11) {
        return picture;
    }
    ::Display* display = info.info.x11.display;
    // Waits until the server has handled the drawing requests already sent on this connection;
    // otherwise the image could miss them.
    XSync(display, False);
    XWindowAttributes attributes;
    XGetWindowAttributes(display, info.info.x11.window, &attributes);
    XImage* image = XGetImage(display, info.info.x11.window, 0, 0, attributes.width, attributes.height,
                              AllPlanes, ZPixmap);
    if (image == nullptr) {
        return picture;
    }
    picture.width = attributes.width;
    picture.height = attributes.height;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            picture.pixels.push_back(static_cast<std::uint32_t>(XGetPixel(image, x, y)) & 0xFFFFFFu);
        }
    }
    XDestroyImage(image);
#else
    (void)window;
#endif
    return picture;
}

} // namespace brumbix::host::test
