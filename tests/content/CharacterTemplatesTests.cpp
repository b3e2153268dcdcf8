/*
 * Checks that LoadCharacterTemplate hands back the template asked for, or the default when that
 * one is missing.
 */
#include "content/models/CharacterTemplates.h"
#include "game_support/GameTest.h"

namespace Testing {
namespace {

using CharacterTemplatesTest = GameTest;

TEST_F(CharacterTemplatesTest, AMissingCostumeGivesWayToTheDefaultOnce) {
    EXPECT_EQ(Await(Content::LoadCharacterTemplate("characters/dino", "characters/rookie")),
              &Assets::Get<Template>("characters/dino"));
    EXPECT_EQ(Await(Content::LoadCharacterTemplate("characters/yeti", "characters/rookie")),
              &Assets::Get<Template>("characters/rookie"));
    // The default is missing as well, so the result is null instead of another round of falling
    // back.
    EXPECT_EQ(Await(Content::LoadCharacterTemplate("characters/yeti", "characters/yeti")), nullptr);
    EXPECT_EQ(TakeWarnings().size(), 2);
}

} // namespace
} // namespace Testing
