/*
 * Runs the menu's costume, trail and smash previews on their stages in a started project, along
 * with the render textures that the cameras draw into, and checks what a player would see. A stage
 * fixture builds its tree from markup, waits until the preview is ready and keeps refs into the
 * tree. The tests then switch the preview on or off, let frames or seconds pass, and read nodes,
 * cameras and textures. Several screens can hold one preview at a time, each through its own
 * image, so the order in which images take it and let it go decides what is shown.
 */
#include "app/shell/quality/OptimizationService.h"
#include "app/ui_framework/relays/UIDragHandler.h"
#include "combat/gear/GearSave.h"
#include "content/models/AgentWeaponViewController.h"
#include "content/models/CharacterModelController.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/window/Display.h"
#include "engine/scene/Scenes.h"
#include "game_support/GameTest.h"
#include "game_support/PackagedContent.h"
#include "rewards/customization/CustomizationService.h"
#include "rewards/customization/previews/BackgroundControllerCostume.h"
#include "rewards/customization/previews/BackgroundControllerSmashFX.h"
#include "rewards/customization/previews/BackgroundControllerTrail.h"
#include "rewards/customization/previews/BackgroundRenderTextureHolder.h"
#include "rewards/customization/previews/BackgroundRotateController.h"

namespace {

using namespace Main;
using ::testing::IsEmpty;

/// The menu's costume preview on its stage, with a strip that spins it when dragged.
class PreviewTest : public Testing::ProjectTest {
protected:
    // The ids joined by a dot reach into the included stage, so the controller is wired to the
    // stage's own root, camera and placeholder. The strip stands on a separate canvas and knows
    // nothing of the preview until a test calls Enable on the rotator.
    PreviewTest() {
        StartProject();
        root = Instantiate(R"(<Node>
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
        // Ready is not enough, because the model loads in a task of its own and some tests look
        // for it in their first line. A constructor cannot use ASSERT, so a timeout is recorded as
        // a failure and the test body still runs.
        EXPECT_TRUE(RunUntil([this] { return preview->IsReady() && preview->GetModelLoadingTask().IsDone(); }));
    }

    /// About its up axis, in degrees: negative to the left.
    float GetTurn() const {
        // The forward axis is turned with the model and its heading read in the ground plane. The
        // result lies between -180 and 180, so a turn of 190 degrees reads as -170; checks on the
        // sign hold only for less than half a turn.
        const Vec3 forward = modelRoot->GetLocalRotation() * Axis::Forward;
        return glm::degrees(std::atan2(forward.x, forward.z));
    }

    // Counts inactive models too, so an old model that was merely hidden still shows up as a
    // second one.
    std::size_t CountModels() const {
        return modelRoot->GetComponentsInChildren<Content::CharacterModelController>(Inactive::Include).size();
    }

    // Begins a drag and moves it in one go, with no frame in between, and leaves it open. The
    // caller ends it with OnEndDrag; until then the finger counts as down, even after a move of 0
    // pixels.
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

    // The image is handed over with the switch, and from it the preview takes the size of the
    // texture. The image is 300 by 420, so its height sets the side of the square.
    preview->SetStatus(true, image);
    Step();
    const Ref<RenderTexture> shared = Get<BackgroundRenderTextureHolder>("Costumes")->GetRenderTexture();
    EXPECT_TRUE(camera->IsEnabled());
    EXPECT_EQ(camera->targetTexture, shared);
    EXPECT_EQ(image->texture, shared);
    EXPECT_EQ(shared->size, Vec2i(image->GetPixelSize().y)) << "square, and no larger than the image";

    // Checked without a step in between: the camera has to be off as soon as the call returns.
    preview->SetStatus(false);
    EXPECT_FALSE(camera->IsEnabled());
    EXPECT_EQ(camera->targetTexture, shared) << "the camera keeps its texture for the next time";
}

TEST_F(PreviewTest, SwitchedOffWhileItsStageIsOffAsTheMenuGoesItWarnsOfNothing) {
    const Ref<Camera> camera = root->GetComponentInChildren<Camera>(Inactive::Include);
    preview->SetStatus(true);
    Step();
    // The order is the point here: the stage goes inactive first and the preview is told
    // afterwards, so SetStatus has to cope with nodes that are already off.
    root->SetActive(false);
    preview->SetStatus(false);
    Step();
    EXPECT_FALSE(camera->IsEnabled());
    EXPECT_THAT(TakeWarnings(), IsEmpty());
}

TEST_F(PreviewTest, ADragSpinsItAsFarOnAnyScreenAndItTurnsBackOnceItHasSettled) {
    // The preview itself turns this down while it is off, whoever asks; the rotator is not
    // attached yet.
    preview->Rotate(30);
    EXPECT_EQ(GetTurn(), 0) << "it does not turn while off";
    preview->SetStatus(true);
    rotator->Enable(*preview);

    // A tenth of the screen's width in a frame is 1170 degrees a second at the default speed.
    Drag(static_cast<float>(System<Display>().GetSize().x) / 10);
    // Read before any step, so the turn is one frame's worth. With a frame of 1/60 second it would
    // be 1170 / 60 = 19.5 degrees, and to the left, since a drag to the right gives a negative
    // angle.
    EXPECT_NEAR(GetTurn(), -1170 * Time::GetDeltaTime(), 0.01f);
    drag->OnEndDrag({});
    // The wait only has to show that the model went on turning by itself after the release. Eight
    // seconds later, twelve after the release, it has to face the front again.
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
    // A finger put down without moving. The five seconds after it end twelve seconds after the
    // first release, when an undisturbed model would be back at the front, so an angle still below
    // -1 shows that the turn back was called off.
    Drag(0);
    RunFor(5);
    EXPECT_LT(GetTurn(), -1) << "the drag that is still on keeps the model where it is";

    drag->OnEndDrag({});
    rotator->Disable();
    const float before = GetTurn();
    // The handler still gets this drag, but after Disable the rotator no longer passes it on, so
    // the angle stays exactly as it was.
    Drag(40);
    EXPECT_EQ(GetTurn(), before);
}

TEST_F(PreviewTest, ItFollowsTheWornCostumeWithOneModelAndOneWeaponAtATime) {
    const Ref<Content::CharacterModelController> first =
        modelRoot->GetComponentInChildren<Content::CharacterModelController>();
    ASSERT_TRUE(first);
    const auto service = Get<CustomizationSystem::CustomizationService>();
    service->SetActiveCostume(*service->GetAllCostumes().at(1));
    // No frame passes between the two changes, so the second arrives before the first has been
    // shown. If each change simply added its model when the load was done, two would be left
    // standing.
    service->SetActiveCostume(*service->GetAllCostumes().at(2));
    RunFor(1);
    // A ref turns false by itself once its object is destroyed, so this tells a model that was
    // replaced from one that was only given other clothes.
    EXPECT_FALSE(first);
    EXPECT_EQ(CountModels(), 1);
    EXPECT_EQ(modelRoot->GetComponentsInChildren<Game::AgentWeaponViewController>(Inactive::Include).size(), 1);
}

// A destroyed node is drawn until the frame ends: the old weapon has to be gone before then, not only doomed.
TEST_F(PreviewTest, ANewWeaponTakesTheOldOnesPlaceWithinTheFrameEvenWhenTwoChangesMeet) {
    const auto countWeapons = [this] {
        return modelRoot->GetComponentsInChildren<Game::AgentWeaponViewController>(Inactive::Include).size();
    };
    // The fixture waits for the model, not for the weapon, so the weapon gets a wait of its own
    // before it is compared.
    ASSERT_TRUE(RunUntil([&] { return countWeapons() == 1; }));
    const Ref<Game::AgentWeaponViewController> before =
        modelRoot->GetComponentInChildren<Game::AgentWeaponViewController>();
    const auto gear = Get<Combat::GearSave>();
    // Raised twice with no step before the count, so the second change meets the weapon that the
    // first one has just made. Inactive weapons are counted too, so hiding the old one would still
    // give 2.
    gear->OnGearEquipped.Raise();
    gear->OnGearEquipped.Raise();
    EXPECT_EQ(countWeapons(), 1);
    EXPECT_FALSE(before);
}

/// A reveal over the season pass borrows the preview that the pass shows its season's costume in.
class BorrowedPreviewTest : public PreviewTest {
protected:
    // The two images differ in height, 500 against 700, so the size of the shared texture tells
    // which of them it was last fitted to.
    BorrowedPreviewTest() {
        const Ref<Node> canvas = Instantiate(R"(<Canvas>
            <RawImage id="passImage" size="400 500"/><RawImage id="revealImage" size="600 700"/>
        </Canvas>)");
        pass = canvas->Find("passImage")->GetComponent<RawImage>();
        reveal = canvas->Find("revealImage")->GetComponent<RawImage>();
        camera = root->GetComponentInChildren<Camera>(Inactive::Include);
    }

    // The image takes the preview first and the costume is asked for afterwards, so the costume
    // belongs to that image and can come back when a later image lets go. The task is not awaited;
    // the second that follows gives the model time to load.
    void Show(const Ref<RawImage>& image, std::string_view costume) {
        preview->SetStatus(true, image);
        preview->UpdateCharacterModelAsync(&Assets::Get<CustomizationSystem::CostumeData>(costume)).Forget();
        RunFor(1);
    }

    // With no model or several, the count is returned in place of a name, so a failed comparison
    // says what was found, such as "2 characters".
    std::string GetShownModel() const {
        const auto characters =
            modelRoot->GetComponentsInChildren<Content::CharacterModelController>(Inactive::Include);
        if (characters.size() != 1)
            return fmt::format("{} characters", characters.size());
        return characters.front()->GetNode().GetComponent<ModelRenderer>()->GetModel()->GetAssetName();
    }

    Ref<RawImage> pass;
    Ref<RawImage> reveal;
    Ref<Camera> camera;
};

TEST_F(BorrowedPreviewTest, WhenTheRevealClosesThePassSeesItsOwnCostumeAgain) {
    Show(pass, "robot");
    Show(reveal, "scuba_diver");
    ASSERT_EQ(GetShownModel(), "characters/scuba_diver");

    // The reveal is on top of the pass, so letting go of it must not switch the preview off. It
    // hands the preview back with what the pass had asked for: the camera stays on, and both the
    // robot and the texture's size return.
    preview->SetStatus(false, reveal);
    RunFor(1);
    EXPECT_TRUE(camera->IsEnabled());
    EXPECT_EQ(GetShownModel(), "characters/robot");
    EXPECT_EQ(Get<BackgroundRenderTextureHolder>("Costumes")->GetRenderTexture()->size, Vec2i(pass->GetPixelSize().y))
        << "the texture fits the pass's image again";

    preview->SetStatus(false, reveal);
    EXPECT_TRUE(camera->IsEnabled()) << "a reveal of gold lets go of an image that it never showed: nothing changes";
    EXPECT_EQ(GetShownModel(), "characters/robot");

    preview->SetStatus(false, pass);
    EXPECT_FALSE(camera->IsEnabled());
}

TEST_F(BorrowedPreviewTest, AScreenBeneathThatLetsGoFirstLeavesTheOneOnTopAsItIs) {
    Show(pass, "robot");
    Show(reveal, "scuba_diver");
    // The pass lies beneath the reveal, so its release changes nothing on the screen, but it has
    // to be remembered. Otherwise the reveal's release below would bring the robot back instead of
    // switching the camera off.
    preview->SetStatus(false, pass);
    RunFor(1);
    EXPECT_TRUE(camera->IsEnabled());
    EXPECT_EQ(GetShownModel(), "characters/scuba_diver");

    preview->SetStatus(false, reveal);
    EXPECT_FALSE(camera->IsEnabled());
}

/// One of the menu's stages on its own, as the menu scene injects it.
class StageTest : public Testing::ProjectTest {
protected:
    /// After the constructors, so that a test's own stand-ins are bound first.
    void SetUp() override { StartProject(); }

    // Puts the named stage into the tree and returns its preview once that is ready. The model may
    // still be loading then, so a test that needs it waits for GetModelAnimator itself. The tree
    // is kept in root, which a second call would replace.
    template <class Preview>
    Ref<Preview> Stage(const char* stage) {
        root = Instantiate(fmt::format(R"(<Node>
            <Include template="{}" id="stage"/></Node>)",
                                       stage));
        const Ref<Preview> preview = root->GetComponentInChildren<Preview>();
        EXPECT_TRUE(RunUntil([&] { return preview->IsReady(); }));
        return preview;
    }
    // Looks at the whole chain of parents, so a node that is itself on but stands under one that
    // is off counts as not shown.
    bool IsShown(std::string_view id) const { return root->Find(id)->IsActiveInHierarchy(); }

    Ref<Node> root;
    // Fetched while the fixture is being constructed, which is before SetUp starts the project.
    const CustomizationSystem::CustomizationDatabase& cosmetics =
        Assets::Get<CustomizationSystem::CustomizationDatabase>();
};

TEST_F(StageTest, TheTrailRunsRoundTheLoopBehindTheCharacterWhateverItWears) {
    const Ref<BackgroundControllerTrail> preview = Stage<BackgroundControllerTrail>("menu/previews/TrailStage");
    const Ref<Node> runner = root->Find("runner");
    const Vec3 start = runner->GetLocalPosition();
    EXPECT_TRUE(RunUntil([&] { return static_cast<bool>(preview->GetModelAnimator()); }));
    preview->SetActiveTrail(true);
    preview->UpdateTrail(cosmetics.Trails.at(2));
    RunFor(0.5);
    EXPECT_GT(glm::distance(runner->GetLocalPosition(), start), 0.5f) << "it runs";
    EXPECT_GT(preview->GetModelAnimator()->GetFloat("HorizontalSpeed"), 0.1f);

    // A new costume comes as a new model, which runs on with the same trail.
    const auto service = Get<CustomizationSystem::CustomizationService>();
    const Ref<Animator> before = preview->GetModelAnimator();
    service->SetActiveCostume(*service->GetAllCostumes().at(1));
    // Both halves are needed: the animator may be empty between the old model and the new one, and
    // an empty ref also differs from the one before.
    EXPECT_TRUE(RunUntil([&] { return preview->GetModelAnimator() && preview->GetModelAnimator() != before; }));
    EXPECT_GT(preview->GetModelAnimator()->GetFloat("HorizontalSpeed"), 0.1f);
    const auto trails = root->Find("root")->GetComponentsInChildren<ParticleSystem>(Inactive::Include);
    EXPECT_FALSE(trails.empty());

    // Stopping puts the runner back at once and exactly, with no step in between, so the next run
    // begins from the same place.
    preview->SetActiveTrail(false);
    EXPECT_EQ(runner->GetLocalPosition(), start) << "it stops where the loop begins";
}

TEST_F(StageTest, ATrailRevealedOverTheWardrobeLeavesTheWardrobesTrailRunningWhenItCloses) {
    const Ref<BackgroundControllerTrail> preview = Stage<BackgroundControllerTrail>("menu/previews/TrailStage");
    const Ref<Node> canvas = Instantiate(R"(<Canvas><RawImage id="tab"/><RawImage id="reveal"/></Canvas>)");
    const Ref<RawImage> tab = canvas->Find("tab")->GetComponent<RawImage>();
    const Ref<RawImage> reveal = canvas->Find("reveal")->GetComponent<RawImage>();
    const Ref<Node> runner = root->Find("runner");
    const Vec3 start = runner->GetLocalPosition();
    EXPECT_TRUE(RunUntil([&] { return static_cast<bool>(preview->GetModelAnimator()); }));
    preview->SetStatus(true, tab);
    preview->SetActiveTrail(true);
    preview->UpdateTrail(cosmetics.Trails.at(2));
    preview->SetStatus(true, reveal);
    preview->SetActiveTrail(true);
    preview->UpdateTrail(cosmetics.Trails.at(3));
    RunFor(0.5);

    // The reveal closes in two steps, first its trail and then its image. The trail switched off
    // here is the reveal's own; when the image goes, the wardrobe's switch and trail have to come
    // back. A single switch for both would stay off and leave the runner at the start.
    preview->SetActiveTrail(false);
    preview->SetStatus(false, reveal);
    RunFor(0.5);
    EXPECT_TRUE(preview->GetStatus());
    EXPECT_GT(glm::distance(runner->GetLocalPosition(), start), 0.5f) << "it runs on for the wardrobe";
}

TEST_F(StageTest, TheBallSmashesTheDummyAndComesAgainAfterTheEffect) {
    const Ref<BackgroundControllerSmashFX> preview = Stage<BackgroundControllerSmashFX>("menu/previews/SmashStage");
    preview->SetStatus(true);
    preview->SetActiveSmash(true);
    // The ball hits somewhere between 0.5 and 1.1 seconds after the start: the dummy is still up
    // at the first check and gone at the second.
    RunFor(0.5);
    EXPECT_TRUE(IsShown("dummy"));
    EXPECT_FALSE(IsShown("smashText"));
    RunFor(0.6);
    EXPECT_FALSE(IsShown("dummy")) << "smashed";
    EXPECT_TRUE(IsShown("smashText"));
    RunFor(BackgroundControllerSmashFX::LongestPause);
    EXPECT_TRUE(IsShown("dummy")) << "the next ball";

    // The confetti's long burst is cut short; stopping leaves the dummy standing for the next screen.
    preview->UpdateSmashFX(cosmetics.GetSmashFX("confetti"));
    // Again long enough for a hit, so the stop below falls in the middle of the effect, while the
    // dummy is down and the text is up.
    RunFor(1.1);
    EXPECT_FALSE(IsShown("dummy"));
    preview->SetActiveSmash(false);
    EXPECT_TRUE(IsShown("dummy"));
    EXPECT_FALSE(IsShown("smashText"));
}

TEST_F(StageTest, OnlyTheFirstSmashOfAnEffectIsHeard) {
    // Counts whatever is playing in the loaded scenes, not just the preview's own sources, so the
    // numbers hold only as long as nothing else makes a sound.
    const auto countSounds = [] {
        return std::ranges::count_if(Scenes::FindAll<AudioSource>(),
                                     [](const Ref<AudioSource>& source) { return source->IsPlaying(); });
    };
    // Waits for a standing dummy before it waits for the fall. Without the first wait, a dummy
    // still down from the last smash would pass for a new hit.
    const auto nextSmash = [&] {
        EXPECT_TRUE(RunUntil([&] { return IsShown("dummy"); }));
        EXPECT_TRUE(RunUntil([&] { return !IsShown("dummy"); }));
    };
    const Ref<BackgroundControllerSmashFX> preview = Stage<BackgroundControllerSmashFX>("menu/previews/SmashStage");
    preview->SetStatus(true);
    preview->SetActiveSmash(true);
    nextSmash();
    EXPECT_EQ(countSounds(), 1);
    // Two silent rounds, which also give the sound of the first smash time to end before the
    // count.
    nextSmash();
    nextSmash();
    EXPECT_EQ(countSounds(), 0) << "seen, not heard";

    // Another effect is heard once, as is the same one when a screen starts the loop again.
    preview->UpdateSmashFX(cosmetics.GetSmashFX("splat"));
    nextSmash();
    EXPECT_EQ(countSounds(), 1);
    preview->SetActiveSmash(false);
    // Lets the last sound fade out. If it were still playing, the count after the restart could be
    // 1 without a new sound.
    RunFor(2);
    preview->SetActiveSmash(true);
    nextSmash();
    EXPECT_EQ(countSounds(), 1);
}

/// Content in which no character can be had, the default costume's neither.
class NoCharacters final : public Testing::PackagedContent {
protected:
    Task<const Asset*> LoadAssetOf(std::string key, CancellationToken token, AssetType type) override {
        // The models' asset names begin with this prefix, as in "characters/robot". The task
        // completes normally with a null asset, so the caller sees content that is not there and
        // not a load that failed. Other keys go on to the real content.
        if (key.starts_with("characters/"))
            return Task<const Asset*>::Completed(nullptr);
        return PackagedContent::LoadAssetOf(std::move(key), std::move(token), type);
    }
};

class MissingModelStageTest : public StageTest {
protected:
    MissingModelStageTest() { Scope().InstantiateAndBind<NoCharacters, Content::IAddressableService>(); }
};

TEST_F(MissingModelStageTest, ATrailPreviewWhoseModelCannotBeHadStaysEmptyAndRunsNothing) {
    const Ref<BackgroundControllerTrail> preview = Stage<BackgroundControllerTrail>("menu/previews/TrailStage");
    preview->SetStatus(true);
    preview->SetActiveTrail(true);
    preview->UpdateTrail(cosmetics.Trails.at(2));
    // Time for the loads to come back empty. Checked at once, the stage would be empty simply
    // because nothing had arrived yet.
    RunFor(1);
    EXPECT_FALSE(preview->GetModelAnimator());
    const Ref<Node> modelRoot = root->Find("root");
    EXPECT_TRUE(modelRoot->GetComponentsInChildren<Content::CharacterModelController>(Inactive::Include).empty());
    EXPECT_TRUE(modelRoot->GetComponentsInChildren<ParticleSystem>(Inactive::Include).empty()) << "no trail either";
    EXPECT_THAT(TakeErrors(), IsEmpty()) << "a model that cannot be had is no error";
    preview->SetActiveTrail(false);
}

TEST(SmashPause, AsLongAsTheParticlesLastButNoMoreThanThreeSeconds) {
    // The durations are added up and then capped: 0.7 + 0.5 gives 1.2, while 2 + 3 = 5 is cut to
    // 3. An effect without particles gives no pause. Only the first entry names its type; the
    // braces after it are converted to the same pair.
    for (const auto& [durations, pause] :
         {std::pair{std::vector{2.0f, 3.0f}, 3.0f}, {std::vector{0.7f, 0.5f}, 1.2f}, {std::vector<float>{}, 0.0f}})
        EXPECT_FLOAT_EQ(BackgroundControllerSmashFX::GetSmashPause(durations), pause) << durations.size();
}

class PreviewTextureTest : public Testing::ProjectTest {
protected:
    PreviewTextureTest() { StartProject(); }
};

TEST_F(PreviewTextureTest, TheyStartLargeAndFollowTheQualityLevel) {
    // Fetched once and read again after each change of level: the texture is resized in place, so
    // a camera or an image that holds it needs no new one.
    const Ref<RenderTexture> texture = Get<BackgroundRenderTextureHolder>("MainMenu")->GetRenderTexture();
    EXPECT_EQ(texture->size, Vec2i(1024));
    for (const auto [level, side] : {std::pair{0, 512}, {2, 1536}}) {
        Get<OptimizationService>()->OnQualityLevelChanged.Raise(level);
        EXPECT_EQ(texture->size, Vec2i(side)) << level;
    }
}

TEST_F(PreviewTextureTest, TheyAreNoLargerThanTheImageNorThanTheQualityLevelAllows) {
    const auto holder = Get<BackgroundRenderTextureHolder>("MainMenu");
    // The side is the smaller of what the image needs and what the level allows. For 600 by 700
    // that is 700 at the start, min(700, 512) = 512 at level 0 and min(700, 1536) = 700 at level
    // 2. The holder therefore has to keep the wanted size apart from the reduced one.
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
