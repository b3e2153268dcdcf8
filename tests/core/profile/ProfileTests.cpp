/*
 * Checks the nickname editor from click to saved text, and the data that random opponents are
 * drawn from. The first test binds the save before it makes the controller, then drives the real
 * button and input and reads the raw save.
 */
#include "../CoreTest.h"
#include "core/injection/BindingScope.h"
#include "core/profile/PlayerProfileData.h"
#include "core/profile/PlayerProfileSave.h"
#include "engine/input/Input.h"
#include "engine/ui/controls/Button.h"

namespace {

using ProfileTest = CoreTest;

TEST_F(ProfileTest, TheNicknameIsReplacedByWhatIsTyped) {
    BindingScope scope;
    const auto save = scope.InstantiateAndBind<PlayerProfileSave>();
    EXPECT_EQ(save->GetRawSave(), R"({"Nickname":null,"AvatarIndex":0})");
    save->EditPlayerProfile({.Nickname = "Pip", .AvatarIndex = 3});
    const auto editor = Instantiate(R"(<Canvas><PlayerProfileEditController/>
        <Label id="playerNameText"/><TextInput id="playerNameInput"/><Button id="editNameButton"/></Canvas>)");
    const auto editButton = editor->Find("editNameButton");
    Step();

    editButton->GetComponent<Button>()->Click();
    EXPECT_FALSE(editButton->IsActive());
    // The old name starts selected, so that what is typed replaces it.
    System<Input>().Type("Pippa");
    System<Input>().PressKey(Key::Enter);
    Step();
    EXPECT_EQ(save->GetRawSave(), R"({"Nickname":"Pippa","AvatarIndex":3})");
    EXPECT_TRUE(editButton->IsActive());
}

TEST_F(ProfileTest, EveryOpponentHasANameAndAPicture) {
    // Three kinds of line ending in one file: each must end a name, and the last must not add an
    // empty one.
    AddAssetFile("data/opponent_names.txt", "Ace\r\nBolt\rChip\n");
    const PlayerProfileData& data = Assets::Get<PlayerProfileData>();
    std::set<std::string> names;
    for (int i = 0; i < 50; ++i) {
        const PlayerProfileInfo profile = data.GetRandom();
        names.insert(profile.Nickname);
        EXPECT_EQ(profile.Avatar, data.GetAvatars()[static_cast<std::size_t>(profile.AvatarIndex)]);
    }
    // The set sorts the names, so the order of the draws does not matter.
    EXPECT_THAT(names, ElementsAre("Ace", "Bolt", "Chip"));
    // An index past the end gives the same picture as index 0.
    EXPECT_EQ(data.GetAvatar(1000), data.GetAvatar(0));
}

} // namespace
