/*
 * Gathers what one camera shows and draws it in layers. `Begin` must come first in a frame, since
 * it sets the view and lighting that adding and drawing read. The effect batches share two shader
 * programs, one plain and one textured, while models and signs go through their own passes.
 */
#include "engine/render/passes/DrawQueue.h"

#include "engine/render/draw2d/DrawList2D.h"
#include "engine/render/passes/ShaderFiles.h"

#include <glm/gtx/transform.hpp>

namespace Engine {

void DrawQueue::Begin(const View& view, const Lighting& lighting) {
    _view = &view;
    _lighting = &lighting;
    models.Clear();
    for (EffectBatch* batch : {&shadows, &decals, &ribbons, &particles})
        batch->Clear();
    particleAtlas.Prepare();
    _signs.clear();
}

void DrawQueue::AddShadow(Vec3 position, float radius, float strength) {
    constexpr float Lift = 0.025f;
    constexpr float HalfStrengthHeight = 5;
    constexpr int Sides = 16;

    const float height = position.y - _lighting->groundHeight;
    const Vec3 center(position.x, _lighting->groundHeight + Lift, position.z);
    // Something wholly below the ground casts no shadow.
    if (height < -radius || !_view->Sees(center, radius))
        return;

    const Color color = _lighting->shadowColor;
    // Strength halves at a height of 5 and falls to a quarter at 15. Anything sunk partly into the
    // ground counts as height 0.
    const float alpha = color.a * strength / (1 + std::max(height, 0.0f) / HalfStrengthHeight);
    const auto band = [&](float reach, float share) {
        return RingBand{radius * reach, EffectBatch::Pack(color.WithAlpha(alpha * share))};
    };
    // From the middle outwards: full strength, 85 percent at 0.7 of the radius, and nothing at
    // 1.1, which gives the soft edge.
    AddRing(shadows, glm::translate(center), std::array{band(0, 1), band(0.7f, 0.85f), band(1.1f, 0)}, Sides);
}

void DrawQueue::AddSign(const DrawList2D& list, const Mat4& placement, bool isOnTop) {
    _signs.push_back({&list, placement, isOnTop});
}

void DrawQueue::Draw(bool withSky, float time) {
    // Mips are drawn into the atlas, so a software rasteriser first finishes what the picture has been given so far:
    // before the models that is only a clear, after them it would be the whole world.
    particleAtlas.UpdateMips();
    // Has to come before the first stage is drawn, because `ModelPass::Draw` finds a stage by
    // binary search.
    models.Sort();
    models.Draw(ModelPass::Stage::Opaque, *_view, *_lighting, time);
    if (withSky)
        DrawSky();

    models.Draw(ModelPass::Stage::Ground, *_view, *_lighting, time);
    DrawEffects(shadows);
    DrawEffects(decals);
    models.Draw(ModelPass::Stage::Blended, *_view, *_lighting, time);
    DrawEffects(ribbons);
    particleAtlas.Bind(GetEffectShader(true));
    DrawEffects(particles, true);
    DrawSigns();
}

/// Drawn after the models and behind them, so that only the pixels they leave free are paid for.
void DrawQueue::DrawSky() {
    // Just inside the far plane at 1, so that the sky is not clipped yet loses the depth test to
    // the models.
    constexpr float FarDepth = 0.999999f;
    const Gradient& sky = _lighting->sky;
    // Positions are given in clip space, hence the identity matrix below: 0 from the top becomes y
    // = 1, and 1 becomes y = -1.
    const auto addRow = [&](float fromTop) {
        for (const float x : {-1.0f, 1.0f})
            _sky.AddVertex({{x, 1 - 2 * fromTop, FarDepth}, EffectBatch::Pack(sky.Evaluate(fromTop))});
    };

    _sky.Clear();
    addRow(0);
    for (const Gradient::Key& key : sky.GetKeys())
        addRow(key.time);
    addRow(1);
    // Two rows more than there are keys, for the top and bottom edges. A key at 0 or 1 merely
    // doubles an edge row, and the strip between them has no area.
    _sky.JoinGrid(sky.GetKeys().size() + 2, 2);

    Gpu::SetState({BlendMode::Opaque, DepthMode::Test});
    _sky.Draw(GetEffectShader(false), Mat4(1));
}

void DrawQueue::DrawEffects(EffectBatch& batch, bool isTextured) {
    Gpu::SetState({BlendMode::Premultiplied, DepthMode::Test});
    batch.Draw(GetEffectShader(isTextured), _view->GetViewProjection());
}

ShaderProgram& DrawQueue::GetEffectShader(bool isTextured) {
    std::optional<ShaderProgram>& shader = isTextured ? _texturedEffectShader : _effectShader;
    if (!shader)
        shader = isTextured ? LoadShader("effect", {"TEXTURED"}) : LoadShader("effect");
    return *shader;
}

void DrawQueue::DrawSigns() {
    // Signs on top come last, as false sorts before true. Within each group, negating the depth
    // puts the farthest first, so nearer signs blend over them.
    std::ranges::sort(_signs, {}, [&](const Sign& sign) {
        return std::pair(sign.isOnTop, -_view->WorldToScreen(sign.placement[3]).z);
    });
    for (const Sign& sign : _signs)
        sign.list->Render(_view->GetViewProjection() * sign.placement, sign.isOnTop ? DepthMode::Off : DepthMode::Test);
}

} // namespace Engine
