#pragma once

#include "host/scene/Handle.h"

#include <cstdint>
#include <memory>
#include <string>

namespace brumbix {

namespace host {
class Image;
}

// The icon of a list row or entry, a sprite of a role's atlas. Each binding loads the atlas once and
// gives it back once, on Release; an answer that comes after the binding ended (or after the row is gone)
// is given back at once. A role whose atlas is not packed shows the sprite of the atlas built from its
// art, or nothing.
class RowIcon {
public:
    RowIcon();
    ~RowIcon();
    RowIcon(const RowIcon&) = delete;
    RowIcon& operator=(const RowIcon&) = delete;

    // Shows `sprite` of the atlas named `atlasName` (a Role row's AtlasPath) in `image`. What could
    // not be found is logged as `missingLog` ({0} the sprite, {1} the atlas path) and leaves the icon
    // invisible.
    void Show(host::Image* image, const std::string& atlasName, const std::string& sprite,
              const char* missingLog);
    // Ends the binding: the atlas it holds is given back.
    void Release();

    // "Atlas/{name}.spriteatlas" of the binding; empty while unbound or when the atlas is not packed.
    const std::string& AssetPath() const;

private:
    struct State;
    std::shared_ptr<State> m_State;
};

} // namespace brumbix
