#include "app/shell/state/GameInfo.h"
#include "challenges/ChallengeData.h"
#include "combat/abilities/AbilityData.h"
#include "core/injection/BindingScope.h"
#include "match/abilities/AgentAbilityController.h"
#include "menu/campaign/Campaign.h"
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

/// Every agent gets one, the next in the list for each agent and each match, ready to fire at its first strike.
void DealAbilities(int match) {
    const auto& abilities = Assets::Get<Combat::AbilityDatabase>().Abilities;
    const auto& agents = BindingScope::Get<Game::AgentManager>()->GetAgents();
    for (std::size_t i = 0; i < agents.size(); ++i) {
        const Combat::AbilityData* ability = abilities[(static_cast<std::size_t>(match) + i) % abilities.size()];
        agents[i]->AgentInfo.AbilityData = ability;
        agents[i]->GetNode().GetComponent<Combat::AgentAbilityController>()->CreateAbility(*ability);
        if (const Ref<Game::IAgentAbility> meter = agents[i]->GetNode().GetComponent<Game::IAgentAbility>())
            meter->Charge(1);
    }
}

/// The computers' agents, or the player's alone, carry that one, as if their weapons had it; the others keep their own.
void Arm(const Combat::AbilityData& ability, bool isPlayer) {
    const Ref<Game::AgentManager> agents = BindingScope::Get<Game::AgentManager>();
    for (const Ref<Game::AgentController>& agent : agents->GetAgents()) {
        if ((agent == agents->Current) != isPlayer)
            continue;
        agent->AgentInfo.AbilityData = &ability;
        agent->GetNode().GetComponent<Combat::AgentAbilityController>()->CreateAbility(ability);
    }
}

/// Whose ability the step names, "against" for the computers' and "as" for the player's, and which it is.
struct Armed {
    const Combat::AbilityData* ability = nullptr;
    bool isPlayer = false;
};

Armed ReadArmed(const Step& step) {
    if (step.arguments.size() < 5 || (step.GetText(3) != "against" && step.GetText(3) != "as"))
        return {};
    const Combat::AbilityData* ability = Assets::Get<Combat::AbilityDatabase>().GetAbilityById(step.GetText(4));
    if (!ability)
        throw Failure{fmt::format("there is no ability {}", step.GetText(4))};
    return {ability, step.GetText(3) == "as"};
}

/// As the menu does after a campaign match: a loss caps the tour's next opponents at the skill of the one who won it,
/// and a win lifts the cap.
void ApplyCampaignResult() {
    if (const std::optional<MatchOutcome>& outcome = BindingScope::Get<GameInfo>()->Outcome)
        BindingScope::Get<Main::Campaign>()->HandleEndForCampaign(*outcome);
}

/// The challenge that the step names in place of a mode, when it asks for one.
const Challenges::ChallengeData* ReadChallenge(const Step& step) {
    if (step.arguments.size() < 4 || step.GetText(3) != "challenge")
        return nullptr;
    const auto* challenge = Assets::Find<Challenges::ChallengeData>(step.GetText(0));
    if (!challenge)
        throw Failure{fmt::format("there is no challenge {}", step.GetText(0))};
    return challenge;
}

/// Each match follows straight on from the last, so no result is applied and all are played on equal terms, unless
/// asked to play them as a campaign, where each result chooses the next opponent as it does in the game (and the cap
/// that the last one leaves stays in the save), or as a challenge, whose path each win moves along as in the game
/// until it is done and starts again. Either way the trophies that each match gives or takes are put back, or the
/// opponents would grow with the player's winnings and leave the tour behind.
void PlayBotMatches(Driver& driver, const Step& step) {
    const Armed armed = ReadArmed(step);
    const Challenges::ChallengeData* challenge = ReadChallenge(step);
    const bool isCampaign = step.arguments.size() > 3 && step.GetText(3) == "campaign";
    const bool dealsAbilities = step.arguments.size() > 3 && !armed.ability && !isCampaign && !challenge;
    if (dealsAbilities && step.GetText(3) != "every-ability")
        throw Failure{
            "expected every-ability, campaign, challenge, against ABILITY_ID or as ABILITY_ID after the count"};
    const Owned<FeelReport> report = Make<FeelReport>();
    const auto count = static_cast<int>(step.GetNumber(2, 1, 100'000));
    const float trophies = Matches::GetTrophies();
    for (int match = 0; match < count; ++match) {
        Matches::SetTrophies(driver, trophies);
        if (challenge)
            Matches::StartChallenge(driver, *challenge);
        else
            Matches::Start(driver, step.GetText(0));
        if (dealsAbilities)
            DealAbilities(match);
        if (armed.ability)
            Arm(*armed.ability, armed.isPlayer);
        report->BeginMatch();
        PlayToTheEnd(driver, ReadSkill(step, 1), [&] { report->WatchFrame(); });
        report->EndMatch();
        if (isCampaign)
            ApplyCampaignResult();
    }
    fmt::print("{}\n", report->Summarize().dump());
}

void FireAbility(Driver& driver, const Step& step) {
    const std::string& who = step.GetText(0);
    if (who != "player" && who != "computer")
        throw Failure{"expected player or computer"};
    Matches::FireAbility(driver, who == "player", step.GetText(1), ReadSkill(step, 2));
}

} // namespace

void AddMatchSteps(StepRegistry& steps) {
    steps.Add("start MODE_ID [respawn-ad]", "a campaign match of that mode, with the respawn offer if asked", Start);
    steps.Add("autoplay SKILL [SECONDS]",
              "a bot (0 clumsy, 1 expert) plays by touch, to the result or a respawn offer, or for that long",
              Autoplay);
    steps.Add("stand-in-the-way",
              "the player serves, and lets the ball into it, until it is knocked out or the match ends",
              [](Driver& driver, const Step& /*step*/) { Matches::StandInTheWay(driver); });
    steps.Add("reach TOUR_ID", "have the trophies and gear of a typical player halfway through that tour",
              [](Driver& driver, const Step& step) { Matches::ReachTour(driver, step.GetText(0)); });
    steps.Add("fire-ability player|computer ABILITY_ID SKILL",
              "give the player, or every computer agent, that ability charged, and play by touch until it is fired",
              FireAbility);
    steps.Add(
        "take-pick-up KIND SKILL", "play by touch until somebody sends the ball through a pick-up of that type",
        [](Driver& driver, const Step& step) { Matches::TakePickUp(driver, step.GetText(0), ReadSkill(step, 1)); });
    steps.Add("bot-matches MODE_ID|CHALLENGE_ID SKILL COUNT [every-ability|campaign|challenge|against|as] [ABILITY_ID]",
              "play that many, and print how they went as a line of JSON; with every ability in turn, with each "
              "result choosing the next opponent as in the campaign, along the path of the challenge named in "
              "place of the mode, with every computer carrying that one, or the player, if asked",
              PlayBotMatches);
}

} // namespace Playtest
