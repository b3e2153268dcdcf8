#pragma once

#include "engine/base/Event.h"
#include "engine/ui/UiComponent.h"

namespace Engine {

class Sprite;

/// Copies of a sprite that burst from its node and are drawn to a target, as a currency's icons fly to its counter. It
/// runs in unscaled time; the first arrives after `lifetime` and the last before `duration` more.
class UiFlow : public UiComponent {
public:
    Event<> OnStart;
    Event<> OnFirstParticleFinish;
    Event<> OnParticleFinish;
    Event<> OnLastParticleFinish;
    /// After the last has arrived, or when it is stopped or switched off before that.
    Event<> OnStop;

    const Sprite* sprite = nullptr;
    /// Any node of any canvas. If it goes, they fly on to where it was.
    OptionalRef<Node> target;
    int count = 12;
    /// The time over which they set off.
    float duration = 0.4f;
    float lifetime = 0.9f;
    float particleSize = 84;
    /// How far they scatter before the target pulls them in.
    float spread = 240;
    Color trailColor = Color::Clear;
    bool playOnEnable = false;

    /// Starts afresh.
    void Play();
    void Stop();
    bool IsPlaying() const { return _isPlaying; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Draw(DrawList2D& list, const Rect& rect) override;

private:
    struct Flight {
        float startTime;
        Vec2 scatter;
    };

    void Aim();
    Vec2 GetPosition(const Flight& flight, float progress) const;
    void DrawTrail(DrawList2D& list, const Flight& flight, float progress) const;

    /// In the order they arrive.
    std::vector<Flight> _flights;
    std::size_t _arrived = 0;
    float _time = 0;
    Vec2 _destination;
    bool _isPlaying = false;

    DESCRIBE(UiFlow, (UiComponent), sprite, target, count, duration, lifetime, particleSize, spread, trailColor,
             playOnEnable)
};

} // namespace Engine
