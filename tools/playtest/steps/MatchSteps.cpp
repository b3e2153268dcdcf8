#include "playtest/match/FeelReport.h"
#include "playtest/match/Matches.h"
#include "playtest/steps/Steps.h"

namespace Playtest {

namespace {

float ReadSkill(const Step& step, std::size_t index) {
    return static_cast<float>(step.GetNumber(index, 0, 1));
}

void PlayToTheEnd(Driver& driver, float skill, const std::function<void()>& afterFrame = {}) {
    if (!Matches::Autoplay(driver, skill, Matches::LongestMatch, afterFrame))
        throw Failure{fmt::format("the match is still on after {} s", Matches::LongestMatch)};
}

void Start(Driver& driver, const Step& step) {
    const bool offersRespawn = step.arguments.size() > 1;
    if (offersRespawn && step.GetText(1) != "respawn-ad")
        throw Failure{"expected respawn-ad after the mode"};
    Matches::Start(driver, step.GetText(0), offersRespawn);
}

void Autoplay(Driver& driver, const Step& step) {
    if (step.arguments.size() > 1)
        Matches::Autoplay(driver, ReadSkill(step, 0), step.GetSeconds(1));
    else
        PlayToTheEnd(driver, ReadSkill(step, 0));
}

/// Each match follows straight on from the last, so no result is ever applied and all are played on equal terms.
void PlayBotMatches(Driver& driver, const Step& step) {
    const Owned<FeelReport> report = Make<FeelReport>();
    for (auto left = static_cast<int>(step.GetNumber(2, 1, 100'000)); left > 0; --left) {
        Matches::Start(driver, step.GetText(0));
        report->BeginMatch();
        PlayToTheEnd(driver, ReadSkill(step, 1), [&] { report->WatchFrame(); });
        report->EndMatch();
    }
    fmt::print("{}\n", report->Summarize().dump());
}

} // namespace

void AddMatchSteps(StepRegistry& steps) {
    steps.Add("start MODE_ID [respawn-ad]", "a campaign match of that mode, with the respawn offer if asked", Start);
    steps.Add("autoplay SKILL [SECONDS]",
              "a bot (0 clumsy, 1 expert) plays by touch, to the result or a respawn offer, or for that long",
              Autoplay);
    steps.Add("reach TOUR_ID", "have the trophies and gear of a typical player halfway through that tour",
              [](Driver& driver, const Step& step) { Matches::ReachTour(driver, step.GetText(0)); });
    steps.Add("bot-matches MODE_ID SKILL COUNT", "play that many, and print how they went as a line of JSON",
              PlayBotMatches);
}

} // namespace Playtest
