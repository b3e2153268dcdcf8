#pragma once

#include "app/Prelude.h"
#include "engine/render/cameras/RenderTexture.h"

#include <limits>

namespace App {
class OptimizationService;
}

namespace Main {

/// The picture that one kind of menu preview draws into. It lives for the run, so that every screen that shows the
/// same preview shares one texture. Its side follows the graphics quality, but is never larger than the image that
/// shows it needs, and it takes no memory while the menu is left.
class BackgroundRenderTextureHolder : public Object, public IInjectionReady {
public:
    static constexpr int StartSize = 1024;
    /// The side of the texture grows by this much with each quality level.
    static constexpr int SizePerQualityLevel = 512;

    Ref<RenderTexture> GetRenderTexture() const { return _renderTexture; }
    /// Square, as the previews are framed, and as many pixels across as the longer side of the image's.
    void FitTo(Vec2i imagePixels);

    void OnReady() override;

private:
    void OnQualityLevelChanged(int level);

    Inject<OptimizationService> _optimizationService{this};
    void Resize();

    int _largestSide = StartSize;
    int _imageSide = std::numeric_limits<int>::max();
    Owned<RenderTexture> _renderTexture = Make<RenderTexture>(Vec2i(StartSize));
};

} // namespace Main
