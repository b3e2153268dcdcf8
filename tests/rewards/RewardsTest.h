/*
 * Starts the project with a new player before each test and gives the reward tests short ways to
 * grant rewards from JSON, read and set balances, and move the player along the trophy road. The
 * helpers fetch their service or table on each call and keep nothing, so they work again after
 * Restart, but not before SetUp has run.
 */
#pragma once

#include "app/economy/CurrencyDatabase.h"
#include "combat/gear/GearSave.h"
#include "core/currency/CurrencySave.h"
#include "game_support/GameTest.h"
#include "progression/road/RewardPathUnlockInfo.h"
#include "rewards/customization/CustomizationService.h"
#include "rewards/granting/RewardProcessor.h"

#include <gmock/gmock.h>

namespace Testing {

/// A new player, with the game's own tables.
class RewardsTest : public ProjectTest {
protected:
    void SetUp() override { Start(); }

    // Used by SetUp and Restart alike, so a relaunched game is left at the same point, two frames
    // in.
    void Start() {
        StartProject();
        Step(2);
    }
    void Restart() {
        Relaunch();
        Start();
    }

    static RewardDataPtr Reward(std::string_view json) { return FromAuthoredJson<RewardDataPtr>(ParseJson(json)); }
    static RewardInfos Grant(std::string_view json, bool mockProcess = false) {
        return Get<Rewards::RewardProcessor>()->ProcessRewardData(Reward(json), "test", mockProcess);
    }

    static Ref<CustomizationSystem::CustomizationService> Cosmetics() {
        return Get<CustomizationSystem::CustomizationService>();
    }

    static float GetBalance(const std::string& uid) { return Get<CurrencySave>()->GetValue(uid); }
    static void SetBalance(const std::string& uid, float value) {
        // The save takes a change and not a total, so the difference is passed: from 80 to 50 it
        // is -30.
        Get<CurrencySave>()->ChangeCurrency(uid, value - GetBalance(uid), "test");
    }

    /// Counting the one that made it owned.
    static int GetCopies(const std::string& gearId) {
        const Combat::GearEntrySave entry = Get<Combat::GearSave>()->GetGearEntrySave(gearId);
        return entry.Level + entry.Copies;
    }

    void SetTrophies(int trophies) {
        SetBalance("trophy", static_cast<float>(trophies));
        // The unlocks are worked out from the trophies, so they are updated by hand after the
        // balance has changed.
        Get<Progression::RewardPathUnlockInfo>()->UpdateInfos();
        Step(2);
    }
    void ReachTour(std::size_t index) {
        const Main::TourData* tour = Assets::Get<Main::TourDatabase>().Tours.at(index);
        // Sets exactly the trophies that the tour requires, which may also lower the balance.
        SetTrophies(Get<Progression::RewardPathUnlockInfo>()->GetTourUnlockInfo(tour)->TrophyRequirement);
    }

    /// Tables are otherwise const, but every test loads its own.
    template <class T, class... Name>
    static T& Edit(Name... name) {
        // The loaded table is changed in place, so an edit has to come before the code under test
        // reads the value.
        return const_cast<T&>(Assets::Get<T>(name...));
    }
};

} // namespace Testing
