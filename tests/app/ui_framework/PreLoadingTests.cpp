/*
 * Checks when the loading overlay covers the screen. Tests hand the service a load and a condition
 * that says whether its screen is needed, then finish, fail or abandon the load by hand. The
 * service reacts as frames pass, so a Step comes between a change and its check. The second
 * fixture lists the screens late, to cover loads that start before the frame can open anything.
 */
#include "app/ui_framework/helpers/PreLoadingScreen.h"
#include "app/ui_framework/helpers/PreLoadingService.h"
#include "game_support/GameTest.h"

namespace {

using namespace Kto::UI;

class PreLoading : public Testing::GameTest {
protected:
    PreLoading() {
        frame = MakeFrame({"screens/menu/PreLoading"});
        service = Scope().InstantiateAndBind<PreLoadingService>();
    }

    /// A load that ends when the test says.
    void Add(const TaskSource<>& load, const bool& condition = Always) {
        // The load is captured by value, and its copy sees the Complete or Fail called on the
        // test's own. The condition is captured by reference, so a test can flip it later, but the
        // variable must live as long as the service may ask.
        service->AddLoadTask([load] { return load.GetTask(); }, [&condition] { return condition; });
    }

    bool IsCovered() const { return frame->IsOpened<PreLoadingScreen>(); }

    // A static member, because the default argument is kept by reference and a temporary would be
    // gone after the call.
    static constexpr bool Always = true;
    Ref<UIFrame> frame;
    Ref<PreLoadingService> service;
};

TEST_F(PreLoading, CoversTheScreenUntilTheLastLoadEnds) {
    const TaskSource<> first;
    const TaskSource<> second;
    Add(first);
    Add(second);
    Step();
    EXPECT_TRUE(IsCovered());
    first.Complete();
    Step();
    // One load has ended, but the other still holds the cover.
    EXPECT_TRUE(IsCovered());
    second.Complete();
    Step();
    EXPECT_FALSE(IsCovered());
}

TEST_F(PreLoading, ALoadThatEndsBeforeItsScreenNeedsItNeverCovers) {
    const TaskSource<> load;
    bool isNeeded = false;
    Add(load, isNeeded);
    // The load ends before its screen is needed, so no frame sees a running load with a true
    // condition.
    load.Complete();
    isNeeded = true;
    Step(2);
    EXPECT_FALSE(IsCovered());
}

TEST_F(PreLoading, ALoadThatHasEndedOpensNothingWhileAnotherLoadWaitsForItsScreen) {
    const TaskSource<> waiting;
    const bool notYetNeeded = false;
    Add(waiting, notYetNeeded);
    const TaskSource<> quick;
    // Already complete when it is added. Its condition is true, so opening the overlay on the
    // condition alone would cover the screen for nothing.
    quick.Complete();
    Add(quick);
    Step(2);
    EXPECT_FALSE(IsCovered());
    EXPECT_TRUE(service->HasPendingLoads());
}

TEST_F(PreLoading, ALoadThatNeverEndsIsUncoveredAfterSixSeconds) {
    const TaskSource<> stuck;
    Add(stuck);
    // Stops just short of the time limit, and the next 0.2 seconds cross it.
    RunFor(PreLoadingService::AutoCloseSeconds - 0.1);
    EXPECT_TRUE(IsCovered());
    RunFor(0.2);
    EXPECT_FALSE(IsCovered());
}

TEST_F(PreLoading, AFailedLoadIsForgottenAndHoldsUpNoLaterOne) {
    const TaskSource<> failing;
    Add(failing);
    failing.Fail(std::make_exception_ptr(std::runtime_error{"no such pack"}));
    Step();
    EXPECT_FALSE(IsCovered());
    EXPECT_FALSE(service->HasPendingLoads());
    TakeWarnings();

    const TaskSource<> later;
    Add(later);
    Step();
    // A failed load still counted as running would keep the overlay up after this one ends.
    later.Complete();
    Step();
    EXPECT_FALSE(IsCovered());
}

/// The menu's screens make their cards while the frame lists them, and a card's load may start before the overlay is
/// on the list.
class PreLoadingBeforeTheFrameIsReady : public Testing::GameTest {
protected:
    // The frame is bound but not initialised, so it has no screens to open until ListTheScreens is
    // called.
    PreLoadingBeforeTheFrameIsReady() {
        frame = Scope().InstantiateAndBind<UIFrame>();
        service = Scope().InstantiateAndBind<PreLoadingService>();
    }

    void ListTheScreens() {
        const Ref<UISettingsData> settings = Scope().Create<UISettingsData>();
        settings->CanvasRoot = &Assets::Get<Template>("screens/CanvasRoot");
        settings->Screens.push_back({.UIScreen = Prefab<UIScreen>{&Assets::Get<Template>("screens/menu/PreLoading")}});
        frame->Initialize(*settings);
    }

    Ref<UIFrame> frame;
    Ref<PreLoadingService> service;
};

TEST_F(PreLoadingBeforeTheFrameIsReady, WaitsForTheListAndThenCoversWhatStillLoads) {
    const TaskSource<> load;
    service->AddLoadTask([load] { return load.GetTask(); }, [] { return true; });
    // The service has to keep the load through these frames, though the overlay cannot be opened
    // yet.
    Step(3);
    ListTheScreens();
    // Listing the screens opens nothing by itself; the overlay comes with the next frame.
    EXPECT_FALSE(frame->IsOpened<PreLoadingScreen>());
    Step();
    EXPECT_TRUE(frame->IsOpened<PreLoadingScreen>());
    load.Complete();
    Step();
    EXPECT_FALSE(frame->IsOpened<PreLoadingScreen>());
}

} // namespace
