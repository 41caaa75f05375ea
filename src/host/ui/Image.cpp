/*
 * Draws a sprite, or a plain coloured shape, over a rectangle. A sprite given by name waits in
 * m_Pending until Prepare meets a sprite source, and a wish for the native size waits with it.
 * Populate then picks one of four ways to draw from the type and fill method, without changing the
 * image. Each way turns the sprite's pixel rectangle into texture coordinates with UvOf and gives
 * the shape to the DrawContext.
 */
#include "host/ui/Image.h"

#include "host/scene/ComponentRegistry.h"
#include "host/scene/GameObject.h"
#include "host/ui/DrawContext.h"
#include "host/ui/LayoutContext.h"
#include "host/ui/SpriteSource.h"
#include "host/ui/UiSettings.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace brumbix::host {

BRUMBIX_REGISTER_COMPONENT(Image);

namespace {

struct Uv {
    float u0 = 0.0f;
    float v0 = 0.0f;
    float u1 = 1.0f;
    float v1 = 1.0f;
};

// Pixel rectangle to shares of the texture: x 64 and width 32 in a texture 256 wide give u 0.25 to
// 0.375. Without a texture the full 0 to 1 is returned, so callers need no special case.
Uv UvOf(const UiSprite* sprite) {
    if (sprite == nullptr || !sprite->texture) {
        return {};
    }
    const auto w = static_cast<float>(sprite->texture->Width());
    const auto h = static_cast<float>(sprite->texture->Height());
    return {static_cast<float>(sprite->rect.x) / w, static_cast<float>(sprite->rect.y) / h,
            static_cast<float>(sprite->rect.x + sprite->rect.w) / w,
            static_cast<float>(sprite->rect.y + sprite->rect.h) / h};
}

const UiTexture* TextureOf(const UiSprite* sprite) {
    return sprite != nullptr ? sprite->texture.get() : nullptr;
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

} // namespace

void Image::ReadSettings(ComponentSettings& settings) {
    CheckKeys(settings,
              {"atlas", "sprite", "imageType", "fillCenter", "fillMethod", "fillOrigin", "fillAmount",
               "fillClockwise", "preserveAspect", "nativeSize", "color", "raycastTarget"});
    ReadGraphicSettings(settings);
    m_AtlasName = settings.String("atlas");
    m_SpriteName = settings.String("sprite");
    // Only the names are kept here; Prepare does the lookup.
    m_Pending = !m_SpriteName.empty();
    if (m_Pending && m_AtlasName.empty()) {
        settings.Fail("\"sprite\" needs an \"atlas\"");
    }
    m_Type = ReadChoice(
        settings, "imageType", ImageType::Simple,
        {{"simple", ImageType::Simple}, {"sliced", ImageType::Sliced}, {"filled", ImageType::Filled}});
    m_FillCenter = settings.Bool("fillCenter", true);
    m_FillMethod = ReadChoice(settings, "fillMethod", FillMethod::Horizontal,
                              {{"horizontal", FillMethod::Horizontal},
                               {"vertical", FillMethod::Vertical},
                               {"radial360", FillMethod::Radial360}});
    m_FillOrigin = settings.Int("fillOrigin", 0);
    if (m_FillOrigin < 0 || m_FillOrigin > 3) {
        settings.Fail("\"fillOrigin\" must be 0 to 3");
    }
    SetFillAmount(settings.Float("fillAmount", 1.0f));
    m_FillClockwise = settings.Bool("fillClockwise", true);
    m_PreserveAspect = settings.Bool("preserveAspect", false);
    // Not applied at once, since a named sprite has no size before Prepare has found it.
    m_NativeSizePending = settings.Bool("nativeSize", false);
}

// Clearing m_Pending keeps a name set earlier from replacing this sprite at the next Prepare. A
// native size still waiting is kept and then uses this sprite.
void Image::SetSprite(std::shared_ptr<const UiSprite> sprite) {
    m_Sprite = std::move(sprite);
    m_AtlasName.clear();
    m_SpriteName.clear();
    m_Pending = false;
}

void Image::SetSpriteName(std::string atlas, std::string sprite) {
    m_AtlasName = std::move(atlas);
    m_SpriteName = std::move(sprite);
    // The old sprite goes at once, so until the lookup the image draws as one without a sprite. An
    // empty name leaves nothing pending.
    m_Sprite.reset();
    m_Pending = !m_SpriteName.empty();
}

void Image::SetFillAmount(float amount) {
    m_FillAmount = std::clamp(amount, 0.0f, 1.0f);
}

void Image::SetNativeSize() {
    // The flag stays set while a named sprite is awaited; Prepare then finishes the job.
    m_NativeSizePending = true;
    if (!m_Pending) {
        ApplyNativeSize();
    }
}

void Image::ApplyNativeSize() {
    // Cleared before the checks, so a request that finds no rectangle or no sprite is dropped and
    // not tried again.
    m_NativeSizePending = false;
    RectTransform* rect = GetGameObject().GetRectTransform();
    if (rect == nullptr || !m_Sprite) {
        return;
    }
    // The anchors are brought together first, so that the size delta alone gives the size and no
    // stretch of the parent is added.
    rect->SetAnchorMax(rect->AnchorMin());
    rect->SetSizeDelta({static_cast<float>(m_Sprite->rect.w), static_cast<float>(m_Sprite->rect.h)});
}

void Image::Prepare(LayoutContext& context) {
    // Looked for once; with no source yet, looked for again when there is one.
    if (m_Pending && context.sprites != nullptr) {
        // Cleared before the result is known: a name that is not found is not searched for at each
        // layout. Setting the name again starts a new search.
        m_Pending = false;
        m_Sprite = context.sprites->FindSprite(m_AtlasName, m_SpriteName);
    }
    // Must follow the lookup, so a sprite found in this call gives its size in the same call.
    if (m_NativeSizePending && !m_Pending) {
        ApplyNativeSize();
    }
}

void Image::Populate(DrawContext& context, const RectTransform::Rect& rect) const {
    // The drawing methods divide by width and height, so empty rectangles stop here.
    if (rect.width <= 0.0f || rect.height <= 0.0f) {
        return;
    }
    switch (m_Type) {
    case ImageType::Sliced:
        // Without a sprite or borders there is nothing to slice, and the image is drawn as a
        // simple one. PopulateSliced relies on this check when it dereferences m_Sprite.
        if (m_Sprite && !m_Sprite->border.IsZero()) {
            PopulateSliced(context, rect);
            return;
        }
        break;
    case ImageType::Filled:
        if (m_FillMethod == FillMethod::Radial360) {
            PopulateRadial(context, rect);
        } else {
            PopulateFilled(context, rect);
        }
        return;
    case ImageType::Simple:
        break;
    }
    PopulateSimple(context, rect);
}

void Image::PopulateSimple(DrawContext& context, const RectTransform::Rect& rect) const {
    float x0 = rect.x, y0 = rect.y, x1 = rect.x + rect.width, y1 = rect.y + rect.height;
    // Shrinks one side and centres the result: a 200 by 100 sprite has aspect 2, so in a 100 by
    // 100 rectangle it becomes 50 high and starts 25 up. In the else branch the aspect is at least
    // the rectangle's own ratio, so the division is never by zero.
    if (m_PreserveAspect && m_Sprite && m_Sprite->rect.h > 0) {
        const float aspect = static_cast<float>(m_Sprite->rect.w) / static_cast<float>(m_Sprite->rect.h);
        if (rect.width / rect.height > aspect) {
            const float width = rect.height * aspect;
            x0 += (rect.width - width) * 0.5f;
            x1 = x0 + width;
        } else {
            const float height = rect.width / aspect;
            y0 += (rect.height - height) * 0.5f;
            y1 = y0 + height;
        }
    }
    const Uv uv = UvOf(m_Sprite.get());
    context.Rect(TextureOf(m_Sprite.get()), x0, y0, x1, y1, uv.u0, uv.v0, uv.u1, uv.v1, DrawColor());
}

void Image::PopulateSliced(DrawContext& context, const RectTransform::Rect& rect) const {
    const UiSprite& sprite = *m_Sprite;
    const Uv uv = UvOf(&sprite);
    const auto texW = static_cast<float>(sprite.texture->Width());
    const auto texH = static_cast<float>(sprite.texture->Height());
    float left = static_cast<float>(sprite.border.left);
    float right = static_cast<float>(sprite.border.right);
    float bottom = static_cast<float>(sprite.border.bottom);
    float top = static_cast<float>(sprite.border.top);
    // Borders wider than the rectangle shrink together.
    if (left + right > rect.width && left + right > 0.0f) {
        const float shrink = rect.width / (left + right);
        left *= shrink;
        right *= shrink;
    }
    if (bottom + top > rect.height && bottom + top > 0.0f) {
        const float shrink = rect.height / (bottom + top);
        bottom *= shrink;
        top *= shrink;
    }
    const float xs[4] = {rect.x, rect.x + left, rect.x + rect.width - right, rect.x + rect.width};
    const float ys[4] = {rect.y, rect.y + bottom, rect.y + rect.height - top, rect.y + rect.height};
    // Texture cuts use the full border sizes even when the drawn borders were shrunk, so the whole
    // border picture is squeezed and not cropped.
    const float us[4] = {uv.u0, uv.u0 + static_cast<float>(sprite.border.left) / texW,
                         uv.u1 - static_cast<float>(sprite.border.right) / texW, uv.u1};
    // v runs down the image while y runs up the rectangle.
    const float vs[4] = {uv.v1, uv.v1 - static_cast<float>(sprite.border.bottom) / texH,
                         uv.v0 + static_cast<float>(sprite.border.top) / texH, uv.v0};
    const Color color = DrawColor();
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Skips the centre when it is not wanted, and pieces that shrinking or a zero border
            // left without area.
            if ((row == 1 && column == 1 && !m_FillCenter) || xs[column + 1] <= xs[column] ||
                ys[row + 1] <= ys[row]) {
                continue;
            }
            // The upper edge's v goes first, though the lower y does: Rect pairs its first v with
            // the top.
            context.Rect(sprite.texture.get(), xs[column], ys[row], xs[column + 1], ys[row + 1], us[column],
                         vs[row + 1], us[column + 1], vs[row], color);
        }
    }
}

void Image::PopulateFilled(DrawContext& context, const RectTransform::Rect& rect) const {
    if (m_FillAmount <= 0.0f) {
        return;
    }
    const Uv uv = UvOf(m_Sprite.get());
    float x0 = rect.x, y0 = rect.y, x1 = rect.x + rect.width, y1 = rect.y + rect.height;
    float u0 = uv.u0, v0 = uv.v0, u1 = uv.u1, v1 = uv.v1;
    const float t = m_FillAmount;
    // Position and texture are cut by the same share, so the picture is cropped and not squeezed.
    // From the right with 0.25 of a width of 200, x0 moves to 150 and u0 to three quarters of the
    // way. Any origin other than 1 counts as left or bottom.
    if (m_FillMethod == FillMethod::Horizontal) {
        if (m_FillOrigin == 1) {
            x0 = Lerp(x1, x0, t);
            u0 = Lerp(u1, u0, t);
        } else {
            x1 = Lerp(x0, x1, t);
            u1 = Lerp(u0, u1, t);
        }
    } else if (m_FillOrigin == 1) {
        // Filling from the top keeps the image's first rows, so v1 moves and v0 stays; from the
        // bottom it is the other way round.
        y0 = Lerp(y1, y0, t);
        v1 = Lerp(v0, v1, t);
    } else {
        y1 = Lerp(y0, y1, t);
        v0 = Lerp(v1, v0, t);
    }
    context.Rect(TextureOf(m_Sprite.get()), x0, y0, x1, y1, u0, v0, u1, v1, DrawColor());
}

void Image::PopulateRadial(DrawContext& context, const RectTransform::Rect& rect) const {
    if (m_FillAmount <= 0.0f) {
        return;
    }
    const Uv uv = UvOf(m_Sprite.get());
    const float hw = rect.width * 0.5f;
    const float hh = rect.height * 0.5f;
    const Vector2 centre{rect.x + hw, rect.y + hh};
    constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;
    // Origins: bottom, right, top, left; angles in degrees, counter-clockwise from the right.
    static constexpr float kStart[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
    // SetFillOrigin takes any number; the mask keeps the index within the four entries.
    const float start = kStart[m_FillOrigin & 3];
    const float sweep = m_FillAmount * 360.0f;
    const float direction = m_FillClockwise ? -1.0f : 1.0f;
    // Follows a ray from the centre to the rectangle's edge. The nearer of the side and the top or
    // bottom is where it leaves; a ray parallel to one pair gets a huge distance there, so the
    // other pair decides.
    auto edgePoint = [&](float degrees) {
        const float radians = degrees / kDegrees;
        const float dx = std::cos(radians);
        const float dy = std::sin(radians);
        const float tx = std::abs(dx) > 1e-6f ? hw / std::abs(dx) : 1e30f;
        const float ty = std::abs(dy) > 1e-6f ? hh / std::abs(dy) : 1e30f;
        const float t = std::min(tx, ty);
        return Vector2{centre.x + dx * t, centre.y + dy * t};
    };
    // Corners met on the way, in the order of the sweep.
    float cornerSweeps[4];
    int corners = 0;
    // Without these points the fan would cut straight across the corners. The angles come from the
    // half sizes, because only in a square do they lie at 45 degrees.
    const float cornerAngles[4] = {std::atan2(hh, hw) * kDegrees, std::atan2(hh, -hw) * kDegrees,
                                   std::atan2(-hh, -hw) * kDegrees, std::atan2(-hh, hw) * kDegrees};
    for (float angle : cornerAngles) {
        // Degrees from the start to the corner in the fill direction; adding 720 keeps fmod's
        // input positive. In a square filled clockwise from the bottom, the lower left corner at
        // -135 gives 45 and is met by a quarter fill (sweep 90), while the next one at 135 is not.
        float along = std::fmod((angle - start) * direction + 720.0f, 360.0f);
        if (along > 0.0f && along < sweep) {
            cornerSweeps[corners++] = along;
        }
    }
    // The fan needs its points in sweep order, but the corners were tested in a fixed order.
    for (int i = 1; i < corners; ++i) {
        for (int j = i; j > 0 && cornerSweeps[j - 1] > cornerSweeps[j]; --j) {
            std::swap(cornerSweeps[j - 1], cornerSweeps[j]);
        }
    }
    // Room for the centre, the start, up to four corners and the end.
    Vector2 points[7];
    std::size_t count = 0;
    points[count++] = centre;
    points[count++] = edgePoint(start);
    for (int i = 0; i < corners; ++i) {
        points[count++] = edgePoint(start + direction * cornerSweeps[i]);
    }
    points[count++] = edgePoint(start + direction * sweep);
    SDL_FPoint uvs[7];
    for (std::size_t i = 0; i < count; ++i) {
        const float s = (points[i].x - rect.x) / rect.width;
        const float t = (points[i].y - rect.y) / rect.height;
        // v1 comes first because t grows upwards while v grows downwards.
        uvs[i] = {Lerp(uv.u0, uv.u1, s), Lerp(uv.v1, uv.v0, t)};
    }
    context.Fan(TextureOf(m_Sprite.get()), points, uvs, count, DrawColor());
}

} // namespace brumbix::host
