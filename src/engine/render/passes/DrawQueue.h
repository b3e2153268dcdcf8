#pragma once

#include "engine/render/passes/EffectShapes.h"
#include "engine/render/passes/ModelPass.h"
#include "engine/render/passes/ParticleAtlas.h"

#include <optional>

namespace Engine {

class DrawList2D;

/// All that one camera shows in one frame. Drawables fill it, and it is then drawn in this order: opaque models, sky,
/// what lies on the ground, see-through models, ribbons, particles, signs.
class DrawQueue {
public:
    ModelPass models;
    EffectBatch shadows;
    EffectBatch decals;
    EffectBatch ribbons;
    /// Textured with the particle atlas.
    EffectBatch particles;
    ParticleAtlas particleAtlas;

    /// Empties the queue. The view and the lighting have to last until it is drawn.
    void Begin(const View& view, const Lighting& lighting);
    const View& GetView() const { return *_view; }
    const Lighting& GetLighting() const { return *_lighting; }

    /// A soft spot on the ground below something, fainter the higher that is.
    void AddShadow(Vec3 position, float radius, float strength);
    /// Flat drawing, such as text, placed in the world. The list has to last until the queue is drawn.
    void AddSign(const DrawList2D& list, const Mat4& placement, bool isOnTop);

    /// Into the bound target, whose depth has been cleared.
    void Draw(bool withSky, float time);

private:
    struct Sign {
        const DrawList2D* list;
        Mat4 placement;
        bool isOnTop;
    };

    void DrawSky();
    void DrawEffects(EffectBatch& batch, bool isTextured = false);
    ShaderProgram& GetEffectShader(bool isTextured);
    void DrawSigns();

    const View* _view = nullptr;
    const Lighting* _lighting = nullptr;
    EffectBatch _sky;
    // One program for all the batches of a kind: a software rasteriser keeps about a megabyte for each program, and
    // compiles each program once more for every blend and depth state that it is drawn with.
    std::optional<ShaderProgram> _effectShader;
    std::optional<ShaderProgram> _texturedEffectShader;
    std::vector<Sign> _signs;
};

} // namespace Engine
