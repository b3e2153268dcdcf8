#include "playtest/match/Bot.h"

#include "core/injection/BindingScope.h"
#include "engine/input/Input.h"
#include "engine/platform/window/Display.h"
#include "match/Ground.h"
#include "match/agents/AgentMovementController.h"
#include "match/input/PlayerShootInputController.h"
#include "match/serve/PlayerServeInputController.h"

namespace Playtest {

namespace {

using namespace Game;

// Seconds, at skill 0 and at skill 1.
constexpr FloatRange ReactionTime{0.34f, 0.2f};
constexpr FloatRange TimingDeviation{0.09f, 0.022f};

// In widths of the screen.
constexpr float StickTravel = 0.06f;
constexpr float SteeringSpeed = 0.01f;
constexpr float FlickSpeed = 0.05f;

float AtSkill(FloatRange range, float skill) {
    return Math::Lerp(range.min, range.max, skill);
}

float GetScreenWidth() {
    return static_cast<float>(System<Display>().GetSize().x);
}

template <class T>
T& GetPart(const AgentController& agent) {
    return *agent.GetNode().GetComponent<T>();
}

} // namespace

Bot::Bot(float skill, std::uint64_t seed, bool returnsBall)
    : _skill(skill), _returnsBall(returnsBall), _random(seed), _sight(AtSkill(ReactionTime, skill)) {
    _timingError = DrawTimingError();
}

Bot::~Bot() {
    System<Input>().CancelTouches();
}

void Bot::Act(AgentController& agent) {
    _sight.Look(agent);
    if (_isLifting)
        return Lift();
    if (!_finger) {
        // A thumb low on the screen, where the stick rests.
        _finger = _stickCenter = Vec2{System<Display>().GetSize()} * Vec2{0.5f, 0.075f};
        return System<Input>().Press(*_finger);
    }

    const auto serveInput = agent.GetNode().GetComponent<PlayerServeInputController>();
    if (serveInput && serveInput->IsEnabled())
        return TimeServe(agent);
    _secondsUntilServe.reset();
    if (!_returnsBall)
        return;

    if (IsTimeToSwing(agent))
        BeginStroke(ChooseFlick(agent));
    else
        Steer(agent);
}

/// Tries for the top of the cursor's first run.
void Bot::TimeServe(const AgentController& agent) {
    if (!_secondsUntilServe)
        _secondsUntilServe = GetPart<AgentServeController>(agent).GetServeData().CursorFullBarTime + 2 * _timingError;
    *_secondsUntilServe -= Time::GetDeltaTime();
    if (*_secondsUntilServe <= 0)
        BeginStroke({});
}

bool Bot::IsTimeToSwing(const AgentController& agent) {
    const auto& input = GetPart<PlayerShootInputController>(agent);
    const std::optional<BallSight::Ball>& ball = _sight.GetIncoming();
    if (!ball || !input.IsEnabled() || input.IsSwinging())
        return false;

    const auto [inner, outer] = agent.GetRadiusRange();
    const float distance = Ground::Distance(ball->position, agent.GetPosition()) - ball->radius;
    const float closingSpeed = glm::dot(ball->velocity, Ground::Direction(ball->position, agent.GetPosition()));
    if (closingSpeed <= 0)
        return distance < outer;

    // The middle of the perfect band; but the faster the ball, the more it minds being late than being early.
    const FloatRange band =
        BindingScope::Get<const AgentSettingsData>()->GetNormalizedRangeByShotType(ShotType::Perfect);
    const float sweetSpot = std::max(Math::Lerp(inner, outer, (band.min + band.max) / 2),
                                     inner + closingSpeed * 1.5f * AtSkill(TimingDeviation, _skill));
    // A stroke takes a frame for the flick, and lands in the next.
    const float lead = 1.5f * Time::GetDeltaTime();
    return (distance - sweetSpot) / closingSpeed + _timingError <= lead;
}

/// The better it is, the more often it aims: ahead, and a little to one side.
Vec2 Bot::ChooseFlick(const AgentController& agent) {
    if (_random.Value() > _skill)
        return {};
    const Quat ahead = GetPart<AgentMovementController>(agent).PrevSpawnRotation;
    const Vec3 aim = ahead * Math::AngleAxis(_random.Range(-25.0f, 25.0f), Axis::Up) * Axis::Forward;
    return Vec2{aim.x, aim.z} * FlickSpeed * GetScreenWidth();
}

void Bot::Steer(const AgentController& agent) {
    constexpr float CloseEnough = 0.7f;

    const Vec3 way = GetPart<AgentMovementController>(agent).PrevSpawnPosition + _stance - agent.GetPosition();
    const bool staysPut = _sight.GetIncoming() || glm::length(Ground::Flatten(way)) < CloseEnough;
    const Vec2 stick = staysPut ? Vec2{} : Math::Normalized(Vec2{way.x, way.z});
    const Vec2 wanted = _stickCenter + stick * StickTravel * GetScreenWidth();
    *_finger += Vec2{Math::ClampLength(Vec3{wanted - *_finger, 0}, SteeringSpeed * GetScreenWidth())};
    System<Input>().Move(*_finger);
}

void Bot::BeginStroke(Vec2 flick) {
    *_finger += flick;
    System<Input>().Move(*_finger);
    _isLifting = true;
}

void Bot::Lift() {
    System<Input>().Release(*_finger);
    _finger.reset();
    _isLifting = false;
    _secondsUntilServe.reset();
    _timingError = DrawTimingError();
    _stance = Ground::FromScreen(_random.InsideUnitCircle() * Vec2{2.5f, 1.2f});
}

float Bot::DrawTimingError() {
    // Three even draws add up to very nearly a bell curve, with a deviation of 1.
    float sum = 0;
    for (int i = 0; i < 3; ++i)
        sum += _random.Range(-1.0f, 1.0f);
    return sum * AtSkill(TimingDeviation, _skill);
}

} // namespace Playtest
