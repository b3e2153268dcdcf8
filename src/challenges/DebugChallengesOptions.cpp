/*
 * Puts a page on the debug console that plays out a win or a loss without a match, resets the
 * challenges and pads the permanent list with copies. This object owns the copies, while the
 * shared database holds plain pointers to them, so both lists have to change together: AddCopies
 * fills both, and OnUnbind takes the pointers out before it frees the copies.
 */
#include "challenges/DebugChallengesOptions.h"

#include "app/shell/boot/SceneNames.h"
#include "app/shell/state/ProjectInfo.h"
#include "challenges/ChallengesSave.h"
#include "challenges/ChallengesService.h"
#include "engine/debug/DebugConsole.h"
#include "engine/scene/Scenes.h"

namespace Challenges {

void DebugChallengesOptions::OnReady() {
    DebugPage page{"Challenges"};
    page.AddAction("Simulate Win", [this] { SimulateChallenges(App::GameResult::Win); });
    page.AddAction("Simulate Lose", [this] { SimulateChallenges(App::GameResult::Lose); });
    page.AddAction("Reset Challenges", [this] { ResetChallenges(); });
    page.AddNumber("Copies", _copyCount);
    // The count is read when the action is pressed, not when the page is built.
    page.AddAction("Add Copies", [this] { AddCopies(_copyCount); });
    System<DebugConsole>().Add(this, std::move(page));
}

void DebugChallengesOptions::OnUnbind() {
    System<DebugConsole>().Remove(this);
    // The copies go with the page; the table must not point at them.
    auto& database = const_cast<PermanentChallengesDatabase&>(Assets::Get<PermanentChallengesDatabase>());
    // Entries are matched by address against the owned copies, so the shipped challenges stay.
    // This needs the copies still in place, hence the clearing comes after it.
    std::erase_if(database.ChallengesList, [this](const ChallengeData* challenge) {
        return std::ranges::any_of(_copies,
                                   [challenge](const Owned<ChallengeData>& copy) { return copy.Get() == challenge; });
    });
    _copies.clear();
}

void DebugChallengesOptions::SimulateChallenges(App::GameResult result) {
    const Injector& injector = InjectionContainer::GetInjector();
    const Ref<ChallengesService> service = injector.Get<ChallengesService>();
    const Ref<IChallengesHub> hub = injector.Get<IChallengesHub>();
    // With the hub closed or not there, both simulate actions do nothing and the console stays
    // open.
    if (!service || !hub || !hub->IsHubOpen())
        return;
    System<DebugConsole>().Hide();
    // The order matters: the data is reset, the hub is rebuilt from it, and only then is the
    // result processed, so that it plays out on a hub that shows the reset state.
    service->ResetChallengeData(result);
    hub->Refresh();
    // Recorded as after a real match; the result belongs to the simulated challenge alone.
    (result == App::GameResult::Win ? service->ProcessWin() : service->ProcessLoss()).Forget();
}

void DebugChallengesOptions::ResetChallenges() {
    if (const Ref<ChallengesSave> save = InjectionContainer::GetInjector().Get<ChallengesSave>())
        save->ResetSave();
    _projectInfo->RefreshContext(ContextType::Boot);
    Scenes::Load(SceneNames::Menu);
}

void DebugChallengesOptions::AddCopies(int count) {
    // The shipped table is read-only to the game; this page alone lengthens it, and only for the run.
    auto& database = const_cast<PermanentChallengesDatabase&>(Assets::Get<PermanentChallengesDatabase>());
    // The index below is taken modulo the list's size, which must not be zero.
    if (database.ChallengesList.empty())
        return;
    // Taken by value, because the loop appends to the list it came from. With 3 originals and a
    // count of 5, indexes 3 and 4 wrap round to originals 0 and 1. A second press counts the
    // earlier copies among its originals.
    const std::vector<const ChallengeData*> originals = database.ChallengesList;
    for (int index = 0; index < count; ++index) {
        const ChallengeData& original = *originals[static_cast<std::size_t>(index) % originals.size()];
        Owned<ChallengeData> copy = Make<ChallengeData>();
        // The number goes on from press to press, so names do not repeat: after 15 copies the next
        // one ends in "_copy16".
        copy->SetAssetName(fmt::format("{}_copy{}", original.Uid, _copies.size() + 1));
        copy->VisualData = original.VisualData;
        copy->ChallengeTitle = original.ChallengeTitle;
        copy->Description = original.Description;
        copy->ChallengeId = copy->Uid;
        copy->Difficulty = original.Difficulty;
        copy->TicketRequired = original.TicketRequired;
        copy->ResetGemRequired = original.ResetGemRequired;
        copy->Type = original.Type;
        copy->GameMode = original.GameMode;
        copy->ChallengeSettings = original.ChallengeSettings;
        copy->challengePath = original.challengePath;
        // The pointer has to be read before the next line moves the ownership out of `copy`.
        database.ChallengesList.push_back(copy.Get());
        _copies.push_back(std::move(copy));
    }
}

} // namespace Challenges
