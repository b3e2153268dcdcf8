#pragma once

#include "app/Prelude.h"
#include "engine/render/cameras/RenderTexture.h"

namespace App {
class OptimizationService;
}

namespace Main {

/// The picture that one kind of menu preview draws into. It lives for the run, so that every screen that shows the
/// same preview shares one texture, and it shrinks or grows with the graphics quality.
class BackgroundRenderTextureHolder : public Object, public IInjectionReady {
public:
    static constexpr int StartSize = 1024;
    /// The side of the texture grows by this much with each quality level.
    static constexpr int SizePerQualityLevel = 512;

    Ref<RenderTexture> GetRenderTexture() const { return _renderTexture; }

    void OnReady() override;

private:
    void OnQualityLevelChanged(int level);

    Inject<OptimizationService> _optimizationService{this};
    Owned<RenderTexture> _renderTexture = Make<RenderTexture>(Vec2i(StartSize));
};

} // namespace Main
