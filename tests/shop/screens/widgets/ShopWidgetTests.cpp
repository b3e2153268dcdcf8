/*
 * Builds the shop's small widgets from their packaged templates and checks what they show: texts,
 * sprites and which nodes are active. A test makes a node under the active scene, feeds its
 * component through an init call where it needs one, and steps the virtual clock where a change
 * takes frames to arrive. For the badges' looks a counting content service is bound in place of
 * the packaged one, so the tests can also tell how often an asset is asked for.
 */
#include "engine/scene/Scenes.h"
#include "game_support/PackagedContent.h"
#include "rewards/RewardsTest.h"
#include "shop/currency/CurrencyRefillManager.h"
#include "shop/screens/widgets/BadgeView.h"
#include "shop/screens/widgets/RarityView.h"
#include "shop/screens/widgets/TicketBar.h"

namespace Shop {
namespace {

class ShopWidgets : public Testing::RewardsTest {
protected:
    static constexpr std::int64_t Noon = 1'800'000'000;

    static Ref<Node> Make(std::string_view name) {
        return Assets::Get<Template>(name).Instantiate(&Scenes::GetActive().GetTop());
    }
    static std::string TextOf(const Node& root, std::string_view id) {
        return root.Find(id)->GetComponent<Label>()->GetPlainText();
    }
};

TEST_F(ShopWidgets, TheTicketBarCountsAgainstTheCapAndShowsTheNextTicketOnlyBelowIt) {
    // Enough trophies to open the challenges; without them the bar hides itself, as the next test
    // shows.
    SetTrophies(100'000);
    SetBalance("ticket", 4);
    const Ref<Node> root = Make("screens/parts/TicketBar");
    const Ref<TicketBar> bar = root->GetComponent<TicketBar>();
    bar->Initialize(Get<CurrencySave>());
    Step();
    EXPECT_TRUE(root->IsActive()) << "challenges are open, so tickets matter";
    EXPECT_EQ(TextOf(*root, "currencyText"), "4/5");
    EXPECT_FALSE(root->Find("timeBanner")->IsActive()) << "no server time, no countdown";

    SetServerTime(Noon);
    RunFor(0.5);
    EXPECT_TRUE(root->Find("timeBanner")->IsActive());
    EXPECT_EQ(TextOf(*root, "remainingTimeText"), "30m 0s");

    // Five of five is the cap, so there is no next ticket to count down to.
    SetBalance("ticket", 5);
    RunFor(0.5);
    EXPECT_FALSE(root->Find("remainingTimeText")->IsActive());
}

TEST_F(ShopWidgets, TheTicketBarIsHiddenUntilChallengesOpen) {
    const Ref<Node> root = Make("screens/parts/TicketBar");
    Step();
    EXPECT_FALSE(root->IsActive());
}

TEST_F(ShopWidgets, ARarityShowsItsNameOnItsOwnBackground) {
    const Ref<Node> root = Make("screens/parts/RarityTag");
    // No frame is stepped afterwards, so `Init` has to set both the label and the sprite before it
    // returns.
    root->GetComponent<Shop::UI::RarityView>()->Init(CustomizationSystem::CosmeticRarity::Legendary);
    EXPECT_EQ(TextOf(*root, "label"), "Legendary");
    EXPECT_EQ(root->Find("background")->GetComponent<Image>()->GetSprite()->GetAssetName(), "ui/rarity/legendary");
}

TEST_F(ShopWidgets, ABadgeShowsItsKindWithItsTextAndTakesItsLookFromTheCatalogue) {
    const Ref<Node> root = Make("screens/shop/parts/Badge");
    const Ref<UI::BadgeView> badge = root->GetComponent<UI::BadgeView>();

    badge->Init(BadgeData::Create("badge_gold_rounded", "Best value"));
    EXPECT_TRUE(root->Find("roundedBadge")->IsActive());
    EXPECT_FALSE(root->Find("flatBadge")->IsActive());
    EXPECT_EQ(TextOf(*root, "roundedText"), "Best\nvalue") << "a seal has a word on each line";
    // The kind and the text are there at once, but the sprite has to be loaded and gets 30 frames
    // to arrive.
    RunFor(0.5);
    EXPECT_EQ(root->Find("roundedBadge")->GetComponent<Image>()->GetSprite()->GetAssetName(), "ui/badges/rounded_gold");

    badge->Init(BadgeData::Create("badge_red_flat", ""));
    EXPECT_FALSE(root->IsActive()) << "a badge without a text is not shown";
}

/// Counts the asks for each key; a key that begins with "broken" fails outright.
class CountingContent : public Testing::PackagedContent {
public:
    std::map<std::string, int, std::less<>> asks;

protected:
    Task<const Asset*> LoadAssetOf(std::string key, CancellationToken token, AssetType type) override {
        ++asks[key];
        if (key.starts_with("broken"))
            return Fail();
        return PackagedContent::LoadAssetOf(std::move(key), std::move(token), type);
    }

private:
    static Task<const Asset*> Fail() {
        // Waiting a frame first makes the failure arrive later through the task, and not during
        // the call.
        co_await Wait::NextFrame();
        throw std::runtime_error{"the file is broken"};
    }
};

class BadgeLooks : public ShopWidgets {
protected:
    Ref<CountingContent> content;

    // Bound before a test makes its badge, so that the badge's loads go through the counter.
    BadgeLooks() { content = Scope().InstantiateAndBind<CountingContent, Content::IAddressableService>(); }
};

// A look that is not there may come with a later download, so it is asked for again, but a second apart; one whose
// load fails outright would fail again, and the badge keeps the look it was made with.
TEST_F(BadgeLooks, AMissingLookIsAskedForEachSecondAndABrokenOneOnce) {
    const Ref<Node> root = Make("screens/shop/parts/Badge");
    const Ref<UI::BadgeView> badge = root->GetComponent<UI::BadgeView>();
    badge->Init(BadgeData::Create("badge_unknown_flat", "New"));
    RunFor(3.5);
    // Asks at about 0, 1, 2 and 3 seconds make four; three pass as well, since the first may come
    // a little late.
    EXPECT_THAT(content->asks["badge_unknown_flat"], ::testing::AllOf(::testing::Ge(3), ::testing::Le(4)));

    badge->Init(BadgeData::Create("broken_flat", "New"));
    // Read after the new `Init`, so a single further ask for the old look would break the equality
    // below.
    const int missingAsks = content->asks["badge_unknown_flat"];
    RunFor(3);
    EXPECT_EQ(content->asks["broken_flat"], 1);
    EXPECT_EQ(content->asks["badge_unknown_flat"], missingAsks) << "a new badge ends the tries of the one before";
    EXPECT_TRUE(root->Find("flatBadge")->IsActive());
    // Exactly one warning in the whole test, however often the missing look was asked for.
    EXPECT_THAT(TakeWarnings(), ::testing::ElementsAre(::testing::HasSubstr("keeps its own look")));
}

} // namespace
} // namespace Shop
