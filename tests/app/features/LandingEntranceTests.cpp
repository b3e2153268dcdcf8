/*
 * Starts an entrance that flies a button into a laid-out column, shifts the column while the
 * flight is under way, and checks where the button comes to rest. The landing is bound in the
 * scope and also passed to the entrance, and it records the last dim state it was given.
 */
#include "app/features/ILandingFocus.h"
#include "app/features/LandingEntrance.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "game_support/GameTest.h"

namespace {

using LandingEntranceTest = Testing::GameTest;

/// The landing's part in an entrance: a trophy road button in a corner, and a dim layer that is only counted.
struct Landing : Object, App::ILandingFocus {
    std::optional<Vec3> GetTrophyRoadButtonPosition() const override { return Vec3{0, 0, 0}; }
    void SetFocusBackground(bool shown) override { isDimmed = shown; }
    bool isDimmed = false;
};

TEST_F(LandingEntranceTest, AButtonLandsInItsPlaceEvenIfTheLandingMovedItDuringTheFlight) {
    const Owned<Landing> landing = Make<Landing>();
    Scope().Bind<App::ILandingFocus>(Ref<App::ILandingFocus>{landing});
    const Ref<Node> canvas = Instantiate(R"(<Canvas><Column anchor="top" spacing="0">
        <Box id="above" size="100"/>
        <Column><Panel width="150" height="228"><Button id="flyer" size="150" anchor="top"/></Panel></Column>
      </Column></Canvas>)");
    Step();
    Button& button = *canvas->GetComponentInChildren<Button>();
    App::LandingEntrance entrance;
    ASSERT_TRUE(entrance.Start(button, button, Ref<App::ILandingFocus>{landing}));
    EXPECT_TRUE(landing->isDimmed);

    RunFor(0.5);
    // The box grows from 100 to 140, so the column pushes the button's slot 40 units down in
    // mid-flight.
    canvas->Find("above")->GetComponent<RectTransform>()->SetHeight(Length::Fixed(140));
    RunFor(2);

    EXPECT_FALSE(entrance.IsFlying());
    EXPECT_FALSE(landing->isDimmed);
    EXPECT_TRUE(button.interactable);
    // Zero is the offset the markup gives the button, so anything else would be left over from the
    // flight.
    EXPECT_EQ(button.GetRectTransform().GetAnchoredPosition(), Vec2(0, 0)) << "the flight's end stayed as an offset";
}

} // namespace
