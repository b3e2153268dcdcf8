#pragma once

#include "engine/scene/Node.h"

namespace Engine {

class RectTransform;

enum class CanvasLayer {
    /// Behind the 3D world, in place of its sky.
    Backdrop,
    Scene,
    /// Above all scenes: ads, alerts, the consent dialog.
    System,
};
DESCRIBE_ENUM(CanvasLayer, Backdrop, Scene, System)

/// The root of a tree of rectangles. It covers the display, scaled so that it is at least 1080 x 1920 units: wider on
/// a tablet, taller on a slim phone. Inside another canvas it only lifts its subtree out to a sort order of its own.
class Canvas final : public Component {
public:
    static constexpr Vec2 ReferenceSize{1080, 1920};

    /// Pixels to a unit.
    static float GetScaleFactor();
    /// A new canvas at the top of the active scene.
    static Ref<Canvas> Create(std::string name, int sortOrder = 0);
    /// The canvas that lies above every scene and survives loads.
    static Node& GetSystemLayer();

    CanvasLayer GetLayer() const { return _drawLayer; }
    int GetSortOrder() const { return _sortOrder; }
    /// Within a layer the higher is drawn later, and of two equal ones the later enabled.
    void SetSortOrder(int sortOrder, CanvasLayer layer = CanvasLayer::Scene);

    RectTransform& GetRectTransform() const { return *_rectTransform; }
    /// Does nothing to a canvas inside another.
    void FitToDisplay();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnChildrenChanged() override;

private:
    CanvasLayer _drawLayer = CanvasLayer::Scene;
    int _sortOrder = 0;
    Ref<RectTransform> _rectTransform;

    DESCRIBE(Canvas, (Component), _drawLayer, _sortOrder)
};

} // namespace Engine
