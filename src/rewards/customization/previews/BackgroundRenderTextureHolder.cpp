#include "rewards/customization/previews/BackgroundRenderTextureHolder.h"

#include "app/shell/quality/OptimizationService.h"

namespace Main {

void BackgroundRenderTextureHolder::OnReady() {
    _optimizationService->OnQualityLevelChanged.Subscribe(this, &BackgroundRenderTextureHolder::OnQualityLevelChanged);
}

// A slow device gets a smaller picture; the texture is drawn again at its new size on the next frame.
void BackgroundRenderTextureHolder::OnQualityLevelChanged(int level) {
    _renderTexture->Release();
    _renderTexture->size = Vec2i(SizePerQualityLevel * (level + 1));
}

} // namespace Main
