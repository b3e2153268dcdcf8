/*
 * Checks that preferences reach the store as JSON text and come back after a relaunch, and that
 * unusable text or keys fall back to the default. The tests work through IUserPrefs or a savable
 * value and look at the raw text in Preferences.
 */
#include "app/prefs/ISavableDataFactory.h"
#include "engine/platform/storage/Preferences.h"
#include "game_support/GameTest.h"

namespace {

using PreferenceTest = Testing::GameTest;

TEST_F(PreferenceTest, ValuesAreStoredAsJsonAndSurviveARelaunch) {
    const auto volume = Get<ISavableDataFactory>()->Create("volume", 1.0f);
    // This must come before Get, which stores the default and so creates the key.
    EXPECT_FALSE(volume.Has());
    EXPECT_EQ(volume.Get(), 1);
    EXPECT_EQ(System<Preferences>().GetString("volume"), "1.0") << "reading a missing key writes its default";
    Get<IUserPrefs>()->Set("name", std::string{"abc"});
    EXPECT_EQ(System<Preferences>().GetString("name"), R"("abc")");

    volume.Set(2.5f);
    Relaunch();
    // The default differs from the saved value, so 2.5 can come only from the store.
    EXPECT_EQ(Get<IUserPrefs>()->Get("volume", 0.0f), 2.5f);

    Get<IUserPrefs>()->DeleteSave();
    EXPECT_FALSE(Make<Preferences>()->Has("volume"));
}

TEST_F(PreferenceTest, BadTextAndBadKeysGiveTheDefault) {
    const Ref<IUserPrefs> prefs = Get<IUserPrefs>();
    System<Preferences>().SetString("count", "{broken");
    EXPECT_EQ(prefs->Get("count", 7), 7);
    // A failed read leaves the broken text in place.
    EXPECT_EQ(System<Preferences>().GetString("count"), "{broken");

    EXPECT_EQ(prefs->Get("", 7), 7);
    prefs->Set("", 1);
    prefs->Delete("missing");
    // The read with an empty key logs nothing.
    EXPECT_THAT(TakeInfos(), ::testing::ElementsAre("VornGames.SaveSystem.SaveService:Set error: Key is null or empty.",
                                                    "VornGames.SaveSystem.SaveService:Key does not exist: missing"));
}

} // namespace
