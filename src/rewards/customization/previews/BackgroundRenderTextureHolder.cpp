#include "rewards/customization/previews/BackgroundRenderTextureHolder.h"

#include "app/shell/quality/OptimizationService.h"

namespace Main {

void BackgroundRenderTextureHolder::OnReady() {
    _optimizationService->OnQualityLevelChanged.Subscribe(this, &BackgroundRenderTextureHolder::OnQualityLevelChanged);
}

// A slow device gets a smaller picture; the texture is drawn again at its new size on the next frame.
void BackgroundRenderTextureHolder::OnQualityLevelChanged(int level) {
    _largestSide = SizePerQualityLevel * (level + 1);
    Resize();
}

// Any more pixels than the image covers would only be thrown away when it is drawn.
void BackgroundRenderTextureHolder::FitTo(Vec2i imagePixels) {
    _imageSide = std::max(imagePixels.x, imagePixels.y);
    Resize();
}

void BackgroundRenderTextureHolder::Resize() {
    _renderTexture->size = Vec2i(std::min(_largestSide, _imageSide));
}

} // namespace Main
