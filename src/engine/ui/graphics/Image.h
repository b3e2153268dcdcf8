#pragma once

#include "engine/ui/graphics/FilledGraphic.h"
#include "engine/ui/layout/Measurable.h"

namespace Engine {

class Sprite;

/// How a picture takes up a rectangle of other proportions. `Cover` crops it; `Sliced` keeps its border as it is.
enum class ImageMode { Fit, Cover, Stretch, Sliced, Tiled };
DESCRIBE_ENUM(ImageMode, Fit, Cover, Stretch, Sliced, Tiled)

/// A sprite, or nothing while it has none. Given only a width or a height, it works out the other.
class Image final : public FilledGraphic, public Measurable {
public:
    ImageMode mode = ImageMode::Fit;
    /// The size of a tile or a sliced border, as a factor on the sprite's own.
    float spriteScale = 1;
    /// How fast tiles drift.
    Vec2 tileSpeed;

    const Sprite* GetSprite() const { return _sprite; }
    void SetSprite(const Sprite* sprite);
    /// Rasterises a picture that this image may be given later, at the size that it would have on the screen now, so
    /// that the frame of the switch makes nothing: for an image that changes while it moves. Null is ignored.
    void Prepare(const Sprite* sprite);

    float MeasureWidth() override;
    float MeasureHeight(float width) override;
    bool WantsAllRoom(Orientation) override { return mode != ImageMode::Fit; }

private:
    void DrawShape(DrawList2D& list, const Rect& rect) override;
    void DrawCovering(DrawList2D& list, const Rect& rect) const;

    const Sprite* _sprite = nullptr;

    DESCRIBE(Image, (FilledGraphic), _sprite, mode, spriteScale, tileSpeed)
};

} // namespace Engine
