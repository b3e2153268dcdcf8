#include "DailyPlayer.h"

#include "EventVisit.h"
#include "Frames.h"
#include "ShopVisit.h"
#include "StreakPath.h"
#include "backend/library/session/Session.h"
#include "content/liveops/LiveOpsService.h"
#include "core/currency/CurrencySave.h"
#include "core/injection/BindingScope.h"
#include "engine/input/Input.h"
#include "engine/runtime/Application.h"
#include "menu/campaign/Campaign.h"
#include "rewards/chest_queue/ChestEarning.h"

namespace Balance {
namespace {

constexpr double Hour = 3600;
/// When each sitting of a day starts, in hours after midnight.
constexpr std::array<double, DailyPlayer::SittingsADay> SittingHours{8, 13, 20};

bool AreTheRulesThere() {
    return BindingScope::Get<Main::Campaign>() && Halyx::Session::GetTime() != 0 &&
           Content::LiveOps::LiveOpsService::IsCalendarFetched();
}

} // namespace

DailyPlayer::DailyPlayer(std::uint64_t seed, const std::filesystem::path& winRates, std::optional<int> matchesADay)
    : _luck(seed), _winRates(winRates), _matchesADay(matchesADay) {}

int DailyPlayer::GetMatchesToday() {
    constexpr int Fewest = 6;
    constexpr int Most = 10;
    return _matchesADay ? *_matchesADay : _luck.Range(Fewest, Most + 1);
}

std::vector<MatchReport> DailyPlayer::Play(int matches) {
    Frames::RunUntil(AreTheRulesThere, "the game's start", 120);
    std::vector<MatchReport> reports;
    double dayStart = 0;
    while (std::ssize(reports) < matches) {
        int today = std::min(GetMatchesToday(), matches - static_cast<int>(reports.size()));
        for (int sitting = 0; sitting < SittingsADay && today > 0; ++sitting) {
            const int now = SittingsADay - sitting;
            const int here = (today + now - 1) / now;
            const double at = dayStart + SittingHours[sitting] * Hour;
            Resume(at - Clock::GetRealTime());
            PlaySitting(here, reports);
            today -= here;
        }
        dayStart += 24 * Hour;
    }
    return reports;
}

/// As a phone does: the game is paused in the background, and whatever runs on time catches up once it is back.
void DailyPlayer::Resume(double seconds) {
    if (seconds <= 0)
        return;
    Engine::Application& application = Engine::Application::Get();
    System<Engine::Input>().CancelTouches();
    application.SetFocused(false);
    application.SetPaused(true);
    Runtime::Get().Settle();
    Clock::Advance(seconds);
    application.SetPaused(false);
    application.SetFocused(true);
    Frames::Run(1);
    Frames::RunUntil(AreTheRulesThere, "the game's return", 120);
    // The live events register and refresh in their own time.
    Frames::Run(5);
}

void DailyPlayer::PlaySitting(int matches, std::vector<MatchReport>& reports) {
    // A restart after a long pause brings new services: everything that holds them is made anew.
    BindingScope scope;
    scope.InstantiateAndBind<ChestQueue::ChestEarning>();
    const Ref<Career> career = scope.Instantiate<Career>();
    const Ref<ShopVisit> shop = scope.Instantiate<ShopVisit>();
    const Ref<EventVisit> events = scope.Instantiate<EventVisit>();
    const Ref<StreakPath> streak = scope.Instantiate<StreakPath>();
    const Ref<Odds> odds = scope.Instantiate<Odds>();
    odds->Load(_winRates);
    _ledger->Follow(BindingScope::Get<Core::CurrencySave>());

    const auto visitEvents = [&] { std::ranges::move(events->Visit(_seen), std::back_inserter(_news)); };
    shop->Visit(_luck);
    visitEvents();
    int challenges = 0;
    for (int match = 0; match < matches; ++match) {
        std::optional<MatchReport> report;
        if (challenges < ChallengesASitting && (report = career->TryPlayChallenge(*odds, _luck, _seen)))
            ++challenges;
        else
            report = career->PlayCampaignMatch(*odds, _luck, _seen);
        // As in the game, a challenge's match counts for its challenge alone.
        if (report->challenge.empty())
            std::ranges::move(streak->AfterMatch(report->won, report->winChance), std::back_inserter(_news));
        report->news.insert(report->news.begin(), _news.begin(), _news.end());
        _news.clear();
        reports.push_back(std::move(*report));
        _ledger->EndMatch();
        Clock::Advance(SecondsAMatch);
        Frames::Run(0.5);
        // A grinder claims the missions and starts their next round as soon as a match completes them.
        if (_matchesADay)
            visitEvents();
    }
    // What the sitting's matches completed.
    visitEvents();
}

} // namespace Balance
