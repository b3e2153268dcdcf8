/*
 * Follows a new player from the first chest to the gear lesson it sets off, across the landing
 * screen, the navbar and the gear menu. SetTrophies decides whether the gear tab is unlocked, so
 * it has to come before OpenFirstChest, which ends by trying to start the lesson. The tests then
 * check where the lesson points, when it counts as done and which analytics events it leaves
 * behind.
 */
#include "app/economy/CurrencyDatabase.h"
#include "combat/gear/EquipGearTutorial.h"
#include "combat/gear/GearSave.h"
#include "combat/gear/screens/GearMenuScreen.h"
#include "core/currency/CurrencySave.h"
#include "engine/ui/UiQuery.h"
#include "game_support/GameTest.h"
#include "menu/landing/MainMenuScreen.h"
#include "menu/navigation/NavbarGearTab.h"
#include "menu/navigation/NavbarScreen.h"
#include "progression/road/RewardPathUnlockInfo.h"
#include "rewards/chest_queue/ChestQueueSave.h"
#include "rewards/reveal/screens/RewardSequenceManager.h"

namespace {

using namespace Main;

/// A new player back from the first match, with the first chest waiting in the first slot.
class FirstChest : public Testing::ProjectTest {
protected:
    FirstChest() {
        StartProject();
        Scope().InstantiateAndBind<Rewards::RewardSequenceManager>();
        Scope().InstantiateAndBind<NavbarGearTab, IGearTab>();
        frame = MakeFrame(
            {"screens/menu/Landing", "screens/gear/GearMenu", "screens/menu/Navbar", "screens/rewards/RewardSequence"});
        Get<ChestQueue::ChestQueueSave>()->IncrementChestRewardCounter();
    }

    void SetTrophies(float trophies) {
        const std::string& trophy = Assets::Get<CurrencyDatabase>().Trophy()->Uid;
        const auto currencies = Get<CurrencySave>();
        // ChangeCurrency takes a difference, so the current balance is subtracted: with 10 held
        // and 30 wanted, it adds 20.
        currencies->ChangeCurrency(trophy, trophies - currencies->GetValue(trophy), "test", false);
        const auto unlockInfo = Get<Progression::RewardPathUnlockInfo>();
        unlockInfo->UpdateInfos();
        // The unlock information is not refreshed at once; going on before it is valid again could
        // leave the gear tab judged by the old trophies.
        RunUntil([&] { return !unlockInfo->IsInvalidated(); });
    }

    /// Starts the first chest and opens it, as two taps on its slot do, and lets its reveal end.
    const Combat::GearData* OpenFirstChest() {
        landing = frame->Open<MainMenuScreen>();
        frame->Open<NavbarScreen>();
        Step();
        const Ref<Button> slot = UiQuery::FindById("chestSlot0").at(0)->GetComponent<Button>();
        slot->Click();
        EXPECT_FALSE(IsShown("chestTutorial")) << "the tap ends the chest's lesson";
        // A reference to the live save, so the second search below sees what the chest has added.
        const Combat::GearSave& gear = *Get<Combat::GearSave>();
        // Noted between the two taps, before the chest opens, so that gear the player already had
        // is not taken for the chest's gift.
        std::vector<const Combat::GearData*> owned;
        for (const Combat::GearData* item : Assets::Get<Combat::GearDatabase>().AllGearDatas) {
            if (gear.GetGearEntrySave(item->Id).IsOwned())
                owned.push_back(item);
        }
        slot->Click();
        // Stays null when the chest adds no gear that is new to the player, which the caller has
        // to check before using it.
        const Combat::GearData* granted = nullptr;
        for (const Combat::GearData* item : Assets::Get<Combat::GearDatabase>().AllGearDatas) {
            if (gear.GetGearEntrySave(item->Id).IsOwned() && std::ranges::find(owned, item) == owned.end())
                granted = item;
        }
        // Asked for directly once the chest has been opened; whether the lesson really starts
        // depends on the gear tab being unlocked.
        landing->TryStartEquipGearTutorial();
        return granted;
    }

    static bool IsShown(std::string_view id) { return !UiQuery::FindById(id).empty(); }

    /// How many times the gear lesson was reported under this event name.
    size_t GearLessonEvents(std::string_view name) const {
        return std::ranges::count_if(GetEvents(name), [](const Json& event) {
            return event.value("tutorial_id", "") == Combat::EquipGearTutorial::TutorialId;
        });
    }

    Ref<UIFrame> frame;
    Ref<MainMenuScreen> landing;
};

TEST_F(FirstChest, TheGearLessonLeadsToTheItemTheChestGave) {
    SetTrophies(30);
    const Combat::GearData* granted = OpenFirstChest();
    ASSERT_TRUE(granted) << "the first chest gives an item the player did not have";
    EXPECT_TRUE(IsShown("gearTutorial"));

    const Ref<Combat::GearMenuScreen> gearMenu = frame->Open<Combat::GearMenuScreen>();
    // Leaves the menu time to take over the lesson and put its finger in place before positions
    // are compared.
    RunFor(1.5);
    EXPECT_FALSE(IsShown("gearTutorial")) << "the gear menu takes the lesson on";
    EXPECT_FALSE(Get<Combat::EquipGearTutorial>()->IsDone());

    // The finger lies on the card of the very item that was granted.
    std::vector<Ref<Node>> fingers = UiQuery::FindById("finger");
    // Several nodes may carry this id, and only the one that is active in the hierarchy is the
    // finger the player sees.
    std::erase_if(fingers, [](const Ref<Node>& finger) { return !finger->IsActiveInHierarchy(); });
    ASSERT_EQ(fingers.size(), 1U);
    const Ref<Combat::GearEntryController> card = gearMenu->FindCard(granted->Id);
    ASSERT_TRUE(card);
    const Vec2 fingerAt{fingers.front()->GetPosition()};
    const Vec2 cardAt{card->GetNode().GetPosition()};
    // The two positions need not match exactly; under 20 apart is close enough to tell that the
    // finger is on this card.
    EXPECT_LT(glm::distance(fingerAt, cardAt), 20.0f);

    // Destroys the landing screen while the lesson is still running. The lesson must then be done,
    // so that it does not stay open, yet without an end event.
    landing->GetNode().DestroyNow();
    EXPECT_TRUE(Get<Combat::EquipGearTutorial>()->IsDone()) << "a menu left half-way through the lesson ends it";
    EXPECT_EQ(GearLessonEvents("tutorial_start"), 1U);
    EXPECT_EQ(GearLessonEvents("tutorial_end"), 0U) << "an abandoned lesson is not reported as finished";
}

TEST_F(FirstChest, TheGearLessonEndsAtOnceWhileTheGearTabIsLocked) {
    // Without trophies the gear tab stays locked. The granted item is ignored here because only
    // the lesson matters.
    SetTrophies(0);
    OpenFirstChest();
    EXPECT_FALSE(IsShown("gearTutorial"));
    EXPECT_TRUE(Get<Combat::EquipGearTutorial>()->IsDone()) << "never to point at a locked tab";
    EXPECT_EQ(GearLessonEvents("tutorial_start") + GearLessonEvents("tutorial_end"), 0U)
        << "a lesson never given is never reported";
}

} // namespace
