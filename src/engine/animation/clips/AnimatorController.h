#pragma once

#include "engine/animation/clips/AnimationClip.h"
#include "engine/base/OrderedMap.h"

namespace Engine {

/// The states of an animator and the ways between them: animations/controllers/Name.json. See docs/animation.md.
class AnimatorController : public Asset {
public:
    /// A number, a flag (0 or 1), or a trigger: a flag that the transition which it causes clears again.
    struct Parameter {
        float initial = 0;
        bool isTrigger = false;

        void Read(const Reader& reader);
    };

    struct Condition {
        enum class Test { Equal, NotEqual, Less, Greater };

        std::size_t parameter = 0;
        Test test = Test::NotEqual;
        float value = 0;

        bool HoldsFor(float actual) const;
    };

    struct State;

    struct Transition {
        std::string to;
        std::string when;
        /// How far the state must have played, 1 being its end.
        std::optional<float> at;
        /// Seconds.
        float fade = 0;

        const State* target = nullptr;
        std::vector<Condition> conditions;
        bool hasTrigger = false;

        DESCRIBE(Transition, (), to, when, at, fade)
    };

    struct BlendPoint {
        float at = 0;
        const AnimationClip* clip = nullptr;

        DESCRIBE(BlendPoint, (), at, clip)
    };

    /// Plays a clip, a blend of clips along one parameter, or nothing.
    struct State {
        const AnimationClip* clip = nullptr;
        std::string blendBy;
        std::vector<BlendPoint> blend;
        float speed = 1;
        std::vector<Transition> transitions;

        std::string name;
        std::size_t blendParameter = 0;

        DESCRIBE(State, (), clip, blendBy, blend, speed, transitions)
    };

    struct StateLayer {
        /// The nodes that it may move, with all below them. Empty for all.
        std::vector<std::string> mask;
        /// It starts in the first.
        OrderedMap<std::string, State> states;
        /// From any state.
        std::vector<Transition> transitions;

        DESCRIBE(StateLayer, (), mask, states, transitions)
    };

    OrderedMap<std::string, Parameter> parameters;
    /// Each plays over those before it.
    std::vector<StateLayer> layers;

    std::optional<std::size_t> FindParameter(std::string_view name) const;
    void OnRead(const Reader& reader);

private:
    void Link(State& state, const StateLayer& layer, const Reader& reader) const;
    void Link(Transition& transition, const StateLayer& layer, const Reader& reader) const;
    Condition ParseCondition(std::span<const std::string_view> words, const Reader& reader) const;
    std::size_t GetParameter(std::string_view name, const Reader& reader) const;

    DESCRIBE(AnimatorController, (Asset), parameters, layers)
};

} // namespace Engine
