#include "app/shell/quality/OptimizationService.h"
#include "app/ui_framework/relays/UIDragHandler.h"
#include "content/models/CharacterModelController.h"
#include "engine/platform/window/Display.h"
#include "game_support/GameTest.h"
#include "match/agents/views/AgentWeaponViewController.h"
#include "rewards/customization/CustomizationService.h"
#include "rewards/customization/previews/BackgroundControllerCostume.h"
#include "rewards/customization/previews/BackgroundRenderTextureHolder.h"
#include "rewards/customization/previews/BackgroundRotateController.h"

namespace {

using namespace Main;

/// The menu's costume preview on its stage, with a strip that spins it when dragged.
class PreviewTest : public Testing::ProjectTest {
protected:
    PreviewTest() {
        StartProject();
        root = Instantiate(R"(<Node>
            <AutoInjector injectedBehaviors="stage"/>
            <Include template="menu/previews/Stage" id="stage">
              <BackgroundControllerCostume modelRoot="stage.root" previewCamera="stage.camera"
                                           silhouetteModelController="stage.placeholder"
                                           defaultWeaponTemplate="weapons/trusty_bat"/>
            </Include>
            <Canvas><Panel id="strip"><UIDragHandler/><BackgroundRotateController uiPointerHandler="self"/></Panel></Canvas>
        </Node>)");
        preview = root->GetComponentInChildren<BackgroundControllerCostume>();
        drag = root->GetComponentInChildren<Shop::UI::UIDragHandler>();
        rotator = root->GetComponentInChildren<BackgroundRotateController>();
        modelRoot = root->Find("root");
        EXPECT_TRUE(RunUntil([this] { return preview->IsReady() && preview->GetModelLoadingTask().IsDone(); }));
    }

    /// About its up axis, in degrees: negative to the left.
    float GetTurn() const {
        const Vec3 forward = modelRoot->GetLocalRotation() * Axis::Forward;
        return glm::degrees(std::atan2(forward.x, forward.z));
    }

    std::size_t CountModels() const {
        return modelRoot->GetComponentsInChildren<Content::CharacterModelController>(Inactive::Include).size();
    }

    void Drag(float pixels) {
        drag->OnBeginDrag({});
        drag->OnDrag({.delta = {pixels, 0}});
    }

    Ref<Node> root;
    Ref<BackgroundControllerCostume> preview;
    Ref<Shop::UI::UIDragHandler> drag;
    Ref<BackgroundRotateController> rotator;
    Ref<Node> modelRoot;
};

TEST_F(PreviewTest, ItDrawsIntoItsSharedTextureOnlyWhileOn) {
    const Ref<RawImage> image =
        Instantiate(R"(<Canvas><RawImage size="300 420"/></Canvas>)")->GetComponentInChildren<RawImage>();
    const Ref<Camera> camera = root->GetComponentInChildren<Camera>(Inactive::Include);
    EXPECT_FALSE(camera->IsEnabled());

    preview->SetStatus(true, image);
    Step();
    const Ref<RenderTexture> shared = Get<BackgroundRenderTextureHolder>("Costumes")->GetRenderTexture();
    EXPECT_TRUE(camera->IsEnabled());
    EXPECT_EQ(camera->targetTexture, shared);
    EXPECT_EQ(image->texture, shared);
    EXPECT_EQ(shared->size, Vec2i(image->GetPixelSize().y)) << "square, and no larger than the image";

    preview->SetStatus(false);
    EXPECT_FALSE(camera->IsEnabled());
    EXPECT_EQ(camera->targetTexture, shared) << "the camera keeps its texture for the next time";
}

TEST_F(PreviewTest, ADragSpinsItAsFarOnAnyScreenAndItTurnsBackOnceItHasSettled) {
    preview->Rotate(30);
    EXPECT_EQ(GetTurn(), 0) << "it does not turn while off";
    preview->SetStatus(true);
    rotator->Enable(*preview);

    // A tenth of the screen's width in a frame is 1170 degrees a second at the default speed.
    Drag(static_cast<float>(System<Display>().GetSize().x) / 10);
    EXPECT_NEAR(GetTurn(), -1170 * Time::GetDeltaTime(), 0.01f);
    drag->OnEndDrag({});
    RunFor(4);
    const float coasted = GetTurn();
    EXPECT_NE(coasted, -1170 * Time::GetDeltaTime()) << "it coasts after the finger lets go";

    RunFor(8);
    EXPECT_NEAR(GetTurn(), 0, 0.01f);
}

TEST_F(PreviewTest, ANewDragCallsOffTheTurnBackAndADetachedStripTurnsNothing) {
    preview->SetStatus(true);
    rotator->Enable(*preview);
    Drag(40);
    drag->OnEndDrag({});
    RunFor(7);
    Drag(0);
    RunFor(5);
    EXPECT_LT(GetTurn(), -1) << "the drag that is still on keeps the model where it is";

    drag->OnEndDrag({});
    rotator->Disable();
    const float before = GetTurn();
    Drag(40);
    EXPECT_EQ(GetTurn(), before);
}

TEST_F(PreviewTest, ItFollowsTheWornCostumeWithOneModelAndOneWeaponAtATime) {
    const Ref<Content::CharacterModelController> first =
        modelRoot->GetComponentInChildren<Content::CharacterModelController>();
    ASSERT_TRUE(first);
    const auto service = Get<CustomizationSystem::CustomizationService>();
    service->SetActiveCostume(*service->GetAllCostumes().at(1));
    service->SetActiveCostume(*service->GetAllCostumes().at(2));
    RunFor(1);
    EXPECT_FALSE(first);
    EXPECT_EQ(CountModels(), 1);
    EXPECT_EQ(modelRoot->GetComponentsInChildren<Game::AgentWeaponViewController>(Inactive::Include).size(), 1);
}

class PreviewTextureTest : public Testing::ProjectTest {
protected:
    PreviewTextureTest() { StartProject(); }
};

TEST_F(PreviewTextureTest, TheyStartLargeAndFollowTheQualityLevel) {
    const Ref<RenderTexture> texture = Get<BackgroundRenderTextureHolder>("MainMenu")->GetRenderTexture();
    EXPECT_EQ(texture->size, Vec2i(1024));
    for (const auto [level, side] : {std::pair{0, 512}, {2, 1536}}) {
        Get<OptimizationService>()->OnQualityLevelChanged.Raise(level);
        EXPECT_EQ(texture->size, Vec2i(side)) << level;
    }
}

TEST_F(PreviewTextureTest, TheyAreNoLargerThanTheImageNorThanTheQualityLevelAllows) {
    const auto holder = Get<BackgroundRenderTextureHolder>("MainMenu");
    holder->FitTo({600, 700});
    EXPECT_EQ(holder->GetRenderTexture()->size, Vec2i(700));
    Get<OptimizationService>()->OnQualityLevelChanged.Raise(0);
    EXPECT_EQ(holder->GetRenderTexture()->size, Vec2i(512));
    Get<OptimizationService>()->OnQualityLevelChanged.Raise(2);
    EXPECT_EQ(holder->GetRenderTexture()->size, Vec2i(700)) << "a better level gives back what the image needs";
    holder->FitTo({2000, 1800});
    EXPECT_EQ(holder->GetRenderTexture()->size, Vec2i(1536));
}

} // namespace
