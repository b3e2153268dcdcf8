/*
 * Runs one particle simulation for each emitter of the effect and draws their particles as
 * sprites. Play builds the simulations, Update steps them while any is alive, and Draw reads their
 * particles without changing them.
 */
#include "engine/ui/effects/UiEffect.h"

#include "engine/assets/Assets.h"
#include "engine/render/draw2d/DrawList2D.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/runtime/Time.h"

namespace Engine {
namespace {

Affine2 GetPose(const Particle& particle, const EmitterSettings& settings) {
    const bool followsFlight = settings.facing == ParticleFacing::Velocity;
    // Zero degrees is flight along +y, and flight along -x gives atan2(1, 0), which is 90.
    const float heading = glm::degrees(std::atan2(-particle.velocity.x, particle.velocity.y));
    const float turns = settings.flutter > 0 ? settings.flutter * particle.age + particle.phase : 0;
    // Flutter narrows the sprite as if it spun about its upright axis: full width at 0 turns,
    // edge-on at 0.25, mirrored at 0.5. Without flutter the factor is cos 0, which is 1.
    return Affine2::From(particle.position, followsFlight ? heading : particle.rotation,
                         {std::cos(2 * Math::Pi * turns), 1});
}

} // namespace

void UiEffect::Play() {
    // Built at the first Play and reused after that. With no effect the list stays empty and Play
    // does nothing.
    if (_emitters.empty() && _effect) {
        for (const EmitterSettings& settings : _effect->emitters)
            _emitters.emplace_back(settings);
    }
    std::ranges::for_each(_emitters, &ParticleSimulation::Play);
}

void UiEffect::Stop() {
    std::ranges::for_each(_emitters, &ParticleSimulation::Stop);
}

bool UiEffect::IsPlaying() const {
    return std::ranges::any_of(_emitters, &ParticleSimulation::IsAlive);
}

void UiEffect::OnEnable() {
    UiComponent::OnEnable();
    if (playOnEnable)
        Play();
}

void UiEffect::OnDisable() {
    UiComponent::OnDisable();
    Stop();
    std::ranges::for_each(_emitters, &ParticleSimulation::Clear);
}

void UiEffect::Update() {
    if (!IsPlaying())
        return;
    for (ParticleSimulation& emitter : _emitters)
        emitter.Step(Time::GetUnscaledDeltaTime(), {});
    // It was playing before the step, so this is the frame in which the last emitter ended, and
    // the event is raised once for it.
    if (!IsPlaying())
        OnStop.Raise();
}

void UiEffect::Draw(DrawList2D& list, const Rect&) {
    for (const ParticleSimulation& emitter : _emitters)
        DrawEmitter(list, emitter);
}

void UiEffect::DrawEmitter(DrawList2D& list, const ParticleSimulation& emitter) const {
    const EmitterSettings& settings = emitter.GetSettings();
    const Sprite& sprite = settings.sprite ? *settings.sprite : Assets::Get<Sprite>("particles/glow");
    Brush brush = list.GetBrush();
    brush.additive = settings.additive >= 0.5f;
    list.SetBrush(brush);

    // Each pose is combined with this saved transform, not with the previous particle's, and the
    // list gets it back at the end.
    const Affine2 transform = list.GetTransform();
    for (const Particle& particle : emitter.GetParticles()) {
        const Vec2 size = emitter.GetSize(particle) + Vec2{0, settings.stretch * glm::length(particle.velocity)};
        list.SetTransform(transform * GetPose(particle, settings));
        list.AddSprite(sprite, {size * -0.5f, size * 0.5f}, emitter.GetColor(particle) * color);
    }
    list.SetTransform(transform);
}

} // namespace Engine
