#pragma once

#include "host/render/UiSprite.h"
#include "host/ui/Graphic.h"

#include <memory>
#include <string>

namespace brumbix::host {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

// A sprite drawn over the rectangle: stretched (simple), with its borders kept at size (sliced, nine
// pieces), or cut to a share of the rectangle (filled: from the left, right, bottom or top edge, or
// around the centre). With no sprite it fills the rectangle with its colour.
//
// Template settings: "atlas" and "sprite" (names; the sprite is found at the next layout), "imageType"
// ("simple", "sliced", "filled"), "fillCenter" (true), "fillMethod" ("horizontal", "vertical",
// "radial360"), "fillOrigin" (0: left / bottom / from the bottom; 1: right / top / from the right;
// 2, 3: from the top, from the left, for radial), "fillAmount" (1), "fillClockwise" (true),
// "preserveAspect" (false), "nativeSize" (false: take the sprite's size once it is found), "color",
// "raycastTarget".
class Image final : public CopyableComponent<Image, Graphic> {
public:
    void ReadSettings(ComponentSettings& settings) override;

    const std::shared_ptr<const UiSprite>& Sprite() const { return m_Sprite; }
    // Sets the sprite (null: none), forgetting any name set before.
    void SetSprite(std::shared_ptr<const UiSprite> sprite);
    // The sprite of that name in that atlas, found at the next layout.
    void SetSpriteName(std::string atlas, std::string sprite);
    const std::string& AtlasName() const { return m_AtlasName; }
    const std::string& SpriteName() const { return m_SpriteName; }
    // Gives the rectangle the sprite's own size (at once, or when a named sprite is found).
    void SetNativeSize();

    ImageType Type() const { return m_Type; }
    void SetType(ImageType type) { m_Type = type; }
    bool FillCenter() const { return m_FillCenter; }
    void SetFillCenter(bool value) { m_FillCenter = value; }
    FillMethod GetFillMethod() const { return m_FillMethod; }
    void SetFillMethod(FillMethod method) { m_FillMethod = method; }
    int FillOrigin() const { return m_FillOrigin; }
    void SetFillOrigin(int origin) { m_FillOrigin = origin; }
    float FillAmount() const { return m_FillAmount; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);
    bool FillClockwise() const { return m_FillClockwise; }
    void SetFillClockwise(bool value) { m_FillClockwise = value; }
    bool PreserveAspect() const { return m_PreserveAspect; }
    void SetPreserveAspect(bool value) { m_PreserveAspect = value; }

    void Prepare(LayoutContext& context) override;
    void Populate(DrawContext& context, const RectTransform::Rect& rect) const override;

private:
    void ApplyNativeSize();
    void PopulateSimple(DrawContext& context, const RectTransform::Rect& rect) const;
    void PopulateSliced(DrawContext& context, const RectTransform::Rect& rect) const;
    void PopulateFilled(DrawContext& context, const RectTransform::Rect& rect) const;
    void PopulateRadial(DrawContext& context, const RectTransform::Rect& rect) const;

    std::shared_ptr<const UiSprite> m_Sprite;
    std::string m_AtlasName;
    std::string m_SpriteName;
    bool m_Pending = false;
    bool m_NativeSizePending = false;
    ImageType m_Type = ImageType::Simple;
    bool m_FillCenter = true;
    FillMethod m_FillMethod = FillMethod::Horizontal;
    int m_FillOrigin = 0;
    float m_FillAmount = 1.0f;
    bool m_FillClockwise = true;
    bool m_PreserveAspect = false;
};

} // namespace brumbix::host
