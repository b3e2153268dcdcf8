#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/models/Model.h"

namespace Engine {

/// Shows a model at its node. Each of the model's bones is a node below this one, under the bone's name, for clips and
/// ragdolls to move; a child that a template names after a bone becomes that bone, with all that it holds.
class ModelRenderer : public Drawable {
public:
    /// While set, replaces all of the model's own.
    const Material* material = nullptr;
    /// Multiplies its colours; with an alpha below 1 it fades.
    Color tint;
    /// Light that is added, times its alpha.
    Color emission = Color::Clear;
    /// Covers its colours by as much as its alpha, as when it is hit.
    Color flash = Color::Clear;
    bool castsShadow = true;

    const Model* GetModel() const { return _model; }
    /// Bones that both models have stay, with whatever hangs from them, and go back to rest.
    void SetModel(const Model* model);
    /// Also before its `Awake`. Throws when the model has no such bone.
    Node& GetBone(std::string_view name);
    void ResetPose();

    void Awake() override;
    void Submit(DrawQueue& queue) const override;

private:
    void BindBones();

    const Model* _model = nullptr;
    /// In the order of the model's skeleton; the first is its own node.
    std::vector<Ref<Node>> _bones;

    DESCRIBE(ModelRenderer, (Drawable), _model, material, tint, emission, flash, castsShadow)
};

} // namespace Engine
