/*
 * Turns the calls that game code makes on an animator into changes of its progress, and moves that
 * progress on step by step. Progress is built on first use from the controller and the clip, and
 * the other methods reach it through `GetProgress`. `Advance` follows transitions and moves the
 * layers, or moves the single clip, then poses the nodes through the rig and raises events last,
 * so that listeners find the new pose in place. While a clip is set, the layers are not advanced.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/playback/AnimatorRunner.h"
#include "engine/base/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"

namespace Engine {
namespace {

/// Unscaled time leaps after a pause, and a looping clip would owe an event for every round of it.
constexpr float LongestUnscaledStep = 1;

} // namespace

bool Animator::HasState(std::string_view state, int layer) const {
    const StateMachine* machine = FindLayer(layer);
    return machine && machine->FindState(state);
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    Enter(state, layer, normalizedTime, 0);
}

void Animator::CrossFade(std::string_view state, float seconds, int layer) {
    Enter(state, layer, 0, seconds);
}

std::string_view Animator::GetState(int layer) const {
    const StateMachine* machine = FindLayer(layer);
    return machine ? machine->GetCurrent().GetState()->name : std::string_view{};
}

float Animator::GetNormalizedTime(int layer) const {
    const StateMachine* machine = FindLayer(layer);
    return machine ? machine->GetCurrent().GetTime() : 0;
}

void Animator::SetNormalizedTime(float time, int layer) {
    if (StateMachine* machine = FindLayer(layer))
        machine->GetCurrent().JumpTo(time);
}

float Animator::GetFloat(std::string_view name) const {
    const float* parameter = FindParameter(name);
    return parameter ? *parameter : 0;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (float* parameter = FindParameter(name))
        *parameter = value;
}

// Playing the same clip again starts it over, since `emplace` replaces the playback. `_clip` and
// the playback must be set and cleared together: `GetClipTime` dereferences the playback whenever
// `_clip` is set.
void Animator::PlayClip(const AnimationClip& clip) {
    _clip = &clip;
    GetProgress().clip.emplace(clip);
    Invalidate();
}

void Animator::StopClip() {
    _clip = nullptr;
    GetProgress().clip.reset();
}

// The playback counts in lengths of the clip, so a time of 0.5 in a clip of 3 seconds gives 1.5.
float Animator::GetClipTime() const {
    return _clip ? GetProgress().clip->GetTime() * _clip->length : 0;
}

bool Animator::IsClipPlaying() const {
    return _clip && (_clip->loop || GetClipTime() < _clip->length);
}

void Animator::OnEnable() {
    System<AnimatorRunner>().Add(*this);
    Invalidate();
}

// Both a pause and a deactivation arrive here, and the node's activity tells them apart.
void Animator::OnDisable() {
    System<AnimatorRunner>().Remove(*this);
    if (!GetNode().IsActiveInHierarchy())
        Restart();
}

Animator::Progress& Animator::GetProgress() const {
    if (_progress)
        return *_progress;

    // Parameters are filled before layers, because each layer's machine is built from their
    // initial values. Their order must match the controller's, as `FindParameter` uses the
    // controller's index to reach the value here.
    Progress& progress = _progress.emplace();
    if (_clip)
        progress.clip.emplace(*_clip);
    if (_controller) {
        for (const auto& [name, parameter] : _controller->parameters)
            progress.parameters.push_back(parameter.initial);
        for (std::size_t layer = 0; layer < _controller->layers.size(); ++layer)
            progress.layers.emplace_back(*_controller, layer, progress.parameters);
        LearnClips();
    }
    return progress;
}

// Every clip that a state may start, now, so that a state entered later (a menu's idle turning into a cheer, say)
// finds its channels ready and allocates nothing on the frame that it starts.
void Animator::LearnClips() const {
    for (const AnimatorController::StateLayer& layer : _controller->layers) {
        for (const auto& [name, state] : layer.states) {
            if (state.clip)
                _rig.Learn(*state.clip);
            for (const AnimatorController::BlendPoint& point : state.blend) {
                if (point.clip)
                    _rig.Learn(*point.clip);
            }
        }
    }
}

// Null for a negative layer, for one past the last, and for any layer when there is no controller.
StateMachine* Animator::FindLayer(int layer) const {
    std::vector<StateMachine>& layers = GetProgress().layers;
    return layer >= 0 && layer < std::ssize(layers) ? &layers[layer] : nullptr;
}

// The pointer leads into the progress itself, so `SetFloat` changes the very values that the
// layers are handed in `Advance`.
float* Animator::FindParameter(std::string_view name) const {
    if (const auto index = _controller ? _controller->FindParameter(name) : std::nullopt)
        return &GetProgress().parameters[*index];
    Log::Error("The animator of '{}' has no parameter '{}'", GetNode().GetPath(), name);
    return nullptr;
}

// `OnEvent` carries events of every name, so the wrapper passes on only those whose name matches
// exactly.
void Animator::AddListener(std::string eventName, Callback<const AnimationEvent&> callback) {
    OnEvent.Subscribe(callback.GetOwner(), [eventName = std::move(eventName), callback](const AnimationEvent& event) {
        if (event.name == eventName)
            callback(event);
    });
}

// `Play` and `CrossFade` both end here, a plain start being a fade of 0 seconds. The check must
// come first, since the two dereferences below rely on the layer and the state being there.
void Animator::Enter(std::string_view state, int layer, float normalizedTime, float fadeSeconds) {
    if (!HasState(state, layer))
        return Log::Error("The animator of '{}' has no state '{}' on layer {}", GetNode().GetPath(), state, layer);
    StateMachine& machine = *FindLayer(layer);
    machine.Enter({*machine.FindState(state), GetProgress().parameters, normalizedTime}, fadeSeconds);
    Invalidate();
}

void Animator::Restart() {
    Progress& progress = GetProgress();
    if (_clip)
        progress.clip.emplace(*_clip);
    if (!_controller)
        return;
    // Triggers are cleared before the layers restart, as each layer is handed the parameters when
    // it does. With a float at 3 and a trigger at 1, the float stays 3 and the trigger goes to 0.
    for (const auto& [name, parameter] : _controller->parameters) {
        if (parameter.isTrigger)
            SetBool(name, false);
    }
    for (StateMachine& layer : progress.layers)
        layer.Restart(progress.parameters);
}

void Animator::Invalidate() {
    _rig.Invalidate();
    _needsPose = true;
}

void Animator::Advance() {
    const float passed =
        isUnscaled ? std::min(Time::GetUnscaledDeltaTime(), LongestUnscaledStep) : Time::GetDeltaTime();
    // The limit above applies before the speed: an unscaled delta of 30 seconds becomes 1, and at
    // a speed of 2 moves the animator on by 2. A negative speed counts as 0, so time does not run
    // backwards.
    const float seconds = passed * std::max(speed, 0.0f);

    _dueEvents.clear();
    auto& [parameters, layers, clip] = GetProgress();
    if (clip) {
        clip->Advance(seconds, parameters);
        clip->TakeEvents(_dueEvents);
    } else {
        // Transitions are followed before time moves, so a state entered now already gets this
        // step's seconds.
        for (StateMachine& layer : layers) {
            if (layer.FollowTransition(parameters, _dueEvents))
                Invalidate();
            layer.Advance(seconds, parameters, _dueEvents);
        }
    }
    Pose();

    for (const AnimationEvent* event : _dueEvents)
        OnEvent.Raise(*event);
}

void Animator::Pose() {
    _needsPose = false;
    auto& [parameters, layers, clip] = GetProgress();
    if (clip) {
        Rig::Pose unused;
        clip->UseClips(_rig, GetNode());
        _rig.GetRest(_pose);
        clip->Sample(_rig, {}, _pose, unused);
    } else if (!layers.empty()) {
        // Every layer names its clips before the rest pose is taken, because all of them are then
        // sampled, in the controller's order, onto that one pose.
        for (const StateMachine& layer : layers)
            layer.UseClips(_rig, GetNode());
        _rig.GetRest(_pose);
        for (StateMachine& layer : layers)
            layer.Sample(_rig, _pose);
    } else {
        // With neither a clip nor a layer, nothing is applied and the nodes keep what they have.
        return;
    }
    _rig.Apply(_pose);
}

} // namespace Engine
