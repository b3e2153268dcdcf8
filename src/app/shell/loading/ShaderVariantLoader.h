#pragma once

#include "app/shell/loading/ShaderVariantCollection.h"
#include "engine/render/models/Model.h"

namespace Loading {

/// Draws each kind of material once, hidden by the loading screen. A driver finishes compiling a shader only when it
/// is first drawn with, and that stall would otherwise come in the middle of a match.
class ShaderVariantLoader : public Component {
public:
    /// Destroys its node when it is done.
    Task<> LoadVariantCollectionAsync();

private:
    void Show(const ShaderVariantCollection::Variant& variant) const;

    /// Off until it is needed. It has a camera, and a sample of everything that is not a model.
    Ref<Node> _stage;
    Ref<Node> _samples;
    const Model* _plainModel = nullptr;
    const Model* _modelWithBones = nullptr;
    /// Variants a frame.
    int _warmUpProgressivelyCount = 5;

    DESCRIBE(ShaderVariantLoader, (Component), _stage, _samples, _plainModel, _modelWithBones,
             _warmUpProgressivelyCount)
};

} // namespace Loading
