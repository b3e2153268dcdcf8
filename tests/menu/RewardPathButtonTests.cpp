/*
 * Checks how the trophy-road card shows a reward's picture while its asset loads, after it arrives
 * and when it cannot be found. The fixture binds a content service that parks asset loads until a
 * flag is cleared, so the waiting state lasts as long as a test needs. Tests then read the card
 * through the names of its images, and read the token of the last load to see whether the card
 * gave that load up.
 */
#include "game_support/GameTest.h"
#include "game_support/PackagedContent.h"
#include "menu/landing/RewardPathButtonController.h"
#include "rewards/customization/CosmeticData.h"
#include "rewards/kinds/CosmeticRewards.h"

namespace {

using namespace Main;

/// Content that arrives only when the test lets it.
class HeldContent final : public Testing::PackagedContent {
public:
    bool isHeld = true;
    /// What the last load was given.
    CancellationToken lastToken;

protected:
    Task<const Asset*> LoadAssetOf(std::string key, CancellationToken token, AssetType type) override {
        // Copied before the wait, so a test can look at the token while the load is still parked.
        // The wait itself does not watch the token: a cancelled load stays parked until isHeld is
        // cleared.
        lastToken = token;
        co_await Wait::Until([this] { return !isHeld; });
        co_return co_await PackagedContent::LoadAssetOf(std::move(key), std::move(token), type);
    }
};

/// The landing screen's trophy-road card on its own.
class RoadCard : public Testing::ProjectTest {
protected:
    void SetUp() override {
        // Bound before the project starts and before the card exists, so that the card's loads go
        // through the held content.
        content = Scope().InstantiateAndBind<HeldContent, Content::IAddressableService>();
        StartProject();
        const Ref<Node> canvas = Instantiate("<Canvas/>");
        card = Assets::Get<Template>("screens/menu/parts/RewardPathButton")
                   .Instantiate(canvas)
                   ->GetComponent<RewardPathButtonController>();
    }

    /// "wheel", "failed" or "" for neither.
    std::string Preloader() const {
        const auto isShown = [this](std::string_view id) {
            // Inactive images are searched too, since a hidden one has to be found before it can
            // be reported as hidden. An id that matches no image counts as not shown.
            for (const Ref<Image>& image : card->GetNode().GetComponentsInChildren<Image>(Inactive::Include)) {
                if (image->GetNode().name == id)
                    return image->GetNode().IsActiveInHierarchy();
            }
            return false;
        };
        const bool wheel = isShown("loadingWheel");
        const bool failed = isShown("failedLoadContent");
        // "both" matches none of the expected answers, so a card that shows wheel and mark
        // together fails whichever check is made.
        return wheel && failed ? "both" : wheel ? "wheel" : failed ? "failed" : "";
    }

    Ref<HeldContent> content;
    Ref<RewardPathButtonController> card;
};

TEST_F(RoadCard, ACostumesPictureShowsAWheelWhileOnItsWayAndAMarkWhenItCannotBeHad) {
    const auto& costumes = Assets::Get<CustomizationSystem::CustomizationDatabase>().Costumes;
    card->SetupReward(std::make_shared<Rewards::CostumeRewardData>(costumes.at(1)));
    Step();
    EXPECT_EQ(Preloader(), "wheel");
    content->isHeld = false;
    RunFor(0.1);
    EXPECT_EQ(Preloader(), "");

    CustomizationSystem::CostumeData lost;
    lost.IconAsset = "costumes/nowhere";
    // The hold is already off, so this load runs on to the packaged content and fails there.
    card->SetupReward(std::make_shared<Rewards::CostumeFragmentRewardData>(&lost, 3));
    RunFor(0.1);
    EXPECT_EQ(Preloader(), "failed");

    card->SetupReward(nullptr);
    // No frame passes in between: the mark has to be gone by the time SetupReward returns.
    EXPECT_EQ(Preloader(), "") << "a new reward clears the mark";
}

TEST_F(RoadCard, ACostumesPictureStopsLoadingWhenItsCardIsReplacedOrTheCardGoes) {
    const auto& costumes = Assets::Get<CustomizationSystem::CustomizationDatabase>().Costumes;
    card->SetupReward(std::make_shared<Rewards::CostumeRewardData>(costumes.at(1)));
    Step();
    // Kept as a copy, because the next load overwrites lastToken.
    const CancellationToken replaced = content->lastToken;
    card->SetupReward(nullptr);
    EXPECT_TRUE(replaced.IsCancelled());

    card->SetupReward(std::make_shared<Rewards::CostumeRewardData>(costumes.at(1)));
    Step();
    const CancellationToken gone = content->lastToken;
    // Proves that the second load got a token of its own, as the first one is cancelled by now.
    EXPECT_FALSE(gone.IsCancelled());
    card->GetNode().Destroy();
    Step();
    EXPECT_TRUE(gone.IsCancelled());
    // Lets the parked loads resume after their card is gone, which has to pass without harm.
    content->isHeld = false;
    RunFor(0.1);
}

} // namespace
