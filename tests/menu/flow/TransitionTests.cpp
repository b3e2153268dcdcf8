/*
 * Plays wipes on an instantiated transition template and records in a journal when each one covers
 * the screen and when it is done. Play adds the callbacks, RunFor moves time on, and the journal's
 * contents and order are the result checked.
 */
#include "game_support/GameTest.h"
#include "menu/transitions/TransitionView.h"

namespace {

using namespace Main;

class Transition : public Testing::GameTest {
protected:
    Transition() {
        view = Instantiate(R"(<Include template="screens/menu/Transition"/>)")->GetComponent<TransitionView>();
        Step();
    }

    void Play(const std::string& name) {
        // The name is captured by value because the callbacks run after Play has returned.
        view->PlayTransition([this, name] { journal.push_back(name + " covered"); },
                             [this, name] { journal.push_back(name + " done"); });
    }

    Ref<TransitionView> view;
    std::vector<std::string> journal;
};

TEST_F(Transition, CoversFirstAndEndsTwoSecondsLater) {
    Play("wipe");
    // The margins stay 0.05 s off each moment: this stops just before the cover, the next run ends
    // 0.05 s past it, and the last 0.05 s past the wipe's end.
    RunFor(TransitionView::CoverSeconds - 0.05);
    EXPECT_TRUE(journal.empty());
    RunFor(0.1);
    EXPECT_EQ(journal, (std::vector<std::string>{"wipe covered"}));
    RunFor(TransitionView::WipeSeconds - TransitionView::CoverSeconds);
    EXPECT_EQ(journal, (std::vector<std::string>{"wipe covered", "wipe done"}));
}

TEST_F(Transition, ASecondWipeAbandonsTheFirst) {
    Play("first");
    RunFor(0.1);
    Play("second");
    // By now the first wipe's full time has passed too, so its callbacks would be in the journal
    // had they survived.
    RunFor(TransitionView::WipeSeconds + 0.1);
    EXPECT_EQ(journal, (std::vector<std::string>{"second covered", "second done"}));
}

} // namespace
