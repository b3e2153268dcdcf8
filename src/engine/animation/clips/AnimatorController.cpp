/*
 * Prepares a controller for playing once its fields are read. `OnRead` goes through each layer and
 * links its states and transitions: names of states become pointers, names of parameters become
 * indices, and the text of conditions is parsed. Whatever does not resolve fails the read, so
 * playback needs no lookup by name for these.
 */
#include "engine/animation/clips/AnimatorController.h"

#include "engine/animation/KeyText.h"
#include "engine/data/Codec.h"

#include <fmt/ranges.h>

namespace Engine {

void AnimatorController::Parameter::Read(const Reader& reader) {
    // A trigger leaves `initial` as it was; otherwise true and false become 1 and 0, and a number
    // is taken as it stands.
    isTrigger = reader.GetJson() == "trigger";
    if (!isTrigger)
        initial = reader.GetJson().is_boolean() ? static_cast<float>(reader.AsBool()) : Engine::Read<float>(reader);
}

bool AnimatorController::Condition::HoldsFor(float actual) const {
    switch (test) {
    case Test::Equal: return actual == value;
    case Test::NotEqual: return actual != value;
    case Test::Less: return actual < value;
    case Test::Greater: return actual > value;
    }
    return false;
}

// The index follows the order of declaration, and animators lay out their values in the same
// order.
std::optional<std::size_t> AnimatorController::FindParameter(std::string_view name) const {
    const auto found = std::ranges::find_if(parameters, [name](const auto& each) { return each.first == name; });
    if (found == parameters.end())
        return std::nullopt;
    return found - parameters.begin();
}

void AnimatorController::OnRead(const Reader& reader) {
    for (StateLayer& layer : layers) {
        // `Animator::GetState` reads the name of a layer's current state without a check, so each
        // layer needs a state to be in.
        if (layer.states.empty())
            reader.Fail("a layer has no states");
        for (auto& [name, state] : layer.states) {
            state.name = name;
            Link(state, layer, reader);
        }
        for (Transition& transition : layer.transitions)
            Link(transition, layer, reader);
    }
}

void AnimatorController::Link(State& state, const StateLayer& layer, const Reader& reader) const {
    if (state.speed < 0)
        reader.Fail(fmt::format("the state '{}' has a negative speed", state.name));
    // A state plays either one clip or a blend. The points are sorted so that ones written at 4,
    // 0, 2 are kept as 0, 2, 4.
    if (!state.blend.empty()) {
        if (state.clip || std::ranges::any_of(state.blend, [](const BlendPoint& point) { return !point.clip; }))
            reader.Fail(
                fmt::format("the state '{}' needs a clip at each point of its blend, and no other", state.name));
        state.blendParameter = GetParameter(state.blendBy, reader);
        std::ranges::stable_sort(state.blend, {}, &BlendPoint::at);
    }
    for (Transition& transition : state.transitions)
        Link(transition, layer, reader);
}

void AnimatorController::Link(Transition& transition, const StateLayer& layer, const Reader& reader) const {
    // Only states of the same layer can be reached. The pointer leads into that layer's own
    // states, so they must not be moved or replaced after linking.
    transition.target = layer.states.Find(transition.to);
    if (!transition.target)
        reader.Fail(fmt::format("a transition leads to the unknown state '{}'", transition.to));

    // Commas separate conditions: "speed > 0.1, !crouched" makes two. A single trigger among them
    // is enough to set `hasTrigger`.
    for (const KeyText::Words& words : KeyText::Split(transition.when)) {
        const Condition& condition = transition.conditions.emplace_back(ParseCondition(words, reader));
        transition.hasTrigger |= parameters.begin()[static_cast<std::ptrdiff_t>(condition.parameter)].second.isTrigger;
    }
    // No transition is left with neither a condition nor a time.
    if (transition.conditions.empty() && !transition.at)
        transition.at = 1;
}

AnimatorController::Condition AnimatorController::ParseCondition(std::span<const std::string_view> words,
                                                                 const Reader& reader) const {
    using enum Condition::Test;
    // A lone word tests its parameter against the condition's default value: "!crouched" asks for
    // equality, "crouched" for a difference.
    if (words.size() == 1 && words[0].starts_with('!'))
        return {GetParameter(words[0].substr(1), reader), Equal};
    if (words.size() == 1)
        return {GetParameter(words[0], reader), NotEqual};

    // Words must be separated by spaces, as "speed>0.1" would be looked up whole as a parameter's
    // name. `value` is tested before `words[1]` below, which an empty condition does not have.
    const auto value = words.size() == 3 ? KeyText::ToNumber(words[2]) : std::nullopt;
    for (const auto& [sign, test] : {std::pair{"==", Equal}, {"!=", NotEqual}, {"<", Less}, {">", Greater}}) {
        if (value && words[1] == sign)
            return {GetParameter(words[0], reader), test, *value};
    }
    reader.Fail(fmt::format("'{}' is not a condition", fmt::join(words, " ")));
}

// The dereference relies on `Fail` not returning.
std::size_t AnimatorController::GetParameter(std::string_view name, const Reader& reader) const {
    const auto index = FindParameter(name);
    if (!index)
        reader.Fail(fmt::format("unknown parameter '{}'", name));
    return *index;
}

} // namespace Engine
