#pragma once

#include "engine/animation/playback/StateMachine.h"
#include "engine/base/Event.h"

namespace Engine {

/// Plays clips on the nodes below its own: by the states of a controller, or one clip by itself.
///
/// Each frame, after tweens and before `LateUpdate`, it follows transitions, moves on, poses the nodes and then raises
/// the events it has passed. Disabling it pauses it and leaves the nodes to others. Deactivating its node sends it
/// back to its first states and clears its triggers; other parameters are kept. Naming a state, layer or parameter
/// that the controller lacks logs an error.
class Animator : public Component {
public:
    float speed = 1;
    bool isUnscaled = false;
    Event<const AnimationEvent&> OnEvent;

    /// Calls back at the events of that name: `Listen("Step", this, &Runner::PlayFootstep)`.
    void Listen(std::string eventName, auto&&... callback) {
        AddListener(std::move(eventName), Callback<const AnimationEvent&>(callback...));
    }

    const AnimatorController* GetController() const { return _controller; }

    // States. Normalised time is 1 at a state's end, and counts on from there.

    bool HasState(std::string_view state, int layer = 0) const;
    /// Starts it afresh, even if it is the current one.
    void Play(std::string_view state, int layer = 0, float normalizedTime = 0);
    void CrossFade(std::string_view state, float seconds, int layer = 0);
    /// During a fade, the state being entered. Empty without a controller.
    std::string_view GetState(int layer = 0) const;
    float GetNormalizedTime(int layer = 0) const;
    /// Jumps within the current state. The events that it passes are still raised.
    void SetNormalizedTime(float time, int layer = 0);

    // Parameters

    bool HasParameter(std::string_view name) const { return _controller && _controller->FindParameter(name); }
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    /// Stays set until a transition uses it up.
    void SetTrigger(std::string_view name) { SetBool(name, true); }

    // A single clip, which stands in for the controller and holds its last pose until it is stopped.

    void PlayClip(const AnimationClip& clip);
    /// Without a controller to take over, the nodes stay as they are.
    void StopClip();
    const AnimationClip* GetClip() const { return _clip; }
    /// Seconds.
    float GetClipTime() const;
    /// False once it has reached its end, which a loop never does.
    bool IsClipPlaying() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimatorRunner;

    /// What follows from the authored fields. Made on first use, which may come before `Awake`.
    struct Progress {
        std::vector<float> parameters;
        std::vector<StateMachine> layers;
        std::optional<Playback> clip;
    };

    Progress& GetProgress() const;
    void LearnClips() const;
    StateMachine* FindLayer(int layer) const;
    float* FindParameter(std::string_view name) const;
    void AddListener(std::string eventName, Callback<const AnimationEvent&> callback);
    void Enter(std::string_view state, int layer, float normalizedTime, float fadeSeconds);
    void Restart();
    void Invalidate();
    void Advance();
    void Pose();

    const AnimatorController* _controller = nullptr;
    const AnimationClip* _clip = nullptr;

    mutable std::optional<Progress> _progress;
    mutable Rig _rig;
    Rig::Pose _pose;
    Playback::Events _dueEvents;
    bool _needsPose = false;

    DESCRIBE(Animator, (Component), _controller, _clip, speed, isUnscaled)
};

} // namespace Engine
