/*
 * Runs a particle effect at a node and turns its live particles into textured quads. `Play` builds
 * one simulation for each emitter of the effect, `Step` advances them with the node's pose, and
 * `Submit` adds their particles to the queue's shared batch. The simulations point into the
 * effect's settings, so the effect has to outlive its use here. The queue must have begun its
 * frame before `Submit`, which needs its view to cull and to turn the quads.
 */
#include "engine/render/particles/ParticleSystem.h"

#include "engine/assets/Assets.h"
#include "engine/render/particles/ParticleRunner.h"
#include "engine/render/passes/DrawQueue.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"

namespace Engine {
namespace {

/// From the middle of a particle to the middle of its right and its top edge.
struct QuadAxes {
    Vec3 right;
    Vec3 up;
};

// For `Velocity`, up follows the flight as seen from the eye, and right lies across it. A particle
// at rest, or flying straight along the line of sight, has no such direction: the cross product is
// zero and the screen's axes are used instead.
QuadAxes GetFacing(ParticleFacing facing, const View& view, Vec3 position, Vec3 velocity) {
    const QuadAxes screen{view.GetRotation() * Axis::Right, view.GetRotation() * Axis::Up};
    switch (facing) {
    case ParticleFacing::Ground: return {Axis::Right, Axis::Forward};
    case ParticleFacing::Upright: return {screen.right, Axis::Up};
    case ParticleFacing::Velocity: {
        const Vec3 sight = Math::Normalized(position - view.GetEye());
        const Vec3 right = Math::Normalized(glm::cross(velocity, sight));
        return right != Vec3(0) ? QuadAxes{right, glm::cross(sight, right)} : screen;
    }
    case ParticleFacing::Camera: break;
    }
    return screen;
}

void SubmitEmitter(DrawQueue& queue, const ParticleSimulation& emitter, const EmitterPose& space, Color tint) {
    const EmitterSettings& settings = emitter.GetSettings();
    const Rect uv =
        queue.particleAtlas.Locate(settings.sprite ? *settings.sprite : Assets::Get<Sprite>("particles/glow"));

    for (const Particle& particle : emitter.GetParticles()) {
        const Vec3 center = space.TransformPoint(particle.position);
        const Vec3 velocity = space.rotation * particle.velocity * space.scale;
        // Only the height grows with speed: at scale 1, a size of 1 x 1 with speed 4 and stretch
        // 0.5 becomes 1 x 3, so the halves are 0.5 and 1.5.
        const Vec2 half =
            (emitter.GetSize(particle) * space.scale + Vec2(0, glm::length(velocity) * settings.stretch)) / 2.0f;
        // The half diagonal bounds the quad however it is turned, so the test can come before the
        // facing is worked out.
        if (!queue.GetView().Sees(center, glm::length(half)))
            continue;

        const QuadAxes facing = GetFacing(settings.facing, queue.GetView(), center, velocity);
        const float sine = std::sin(glm::radians(particle.rotation)),
                    cosine = std::cos(glm::radians(particle.rotation));
        // Turns both axes within the quad's plane. At 90 degrees right becomes the old up, and up
        // becomes the old left.
        const Vec3 right = (facing.right * cosine + facing.up * sine) * half.x;
        const Vec3 up = (facing.up * cosine - facing.right * sine) * half.y;
        const auto color = EffectBatch::Pack(emitter.GetColor(particle) * tint, settings.additive);

        // Bottom row first, left to right, because `JoinGrid` reads the last four vertices as two
        // rows of two.
        queue.particles.AddVertex({center - right - up, color, uv.min});
        queue.particles.AddVertex({center + right - up, color, {uv.max.x, uv.min.y}});
        queue.particles.AddVertex({center - right + up, color, {uv.min.x, uv.max.y}});
        queue.particles.AddVertex({center + right + up, color, uv.max});
        queue.particles.JoinGrid(2, 2);
    }
}

} // namespace

void ParticleSystem::Play() {
    // Only another effect rebuilds the emitters, which drops the particles in flight. Playing the
    // same one again keeps them. A null effect leaves no emitters.
    if (std::exchange(_playing, effect) != effect) {
        _emitters.clear();
        if (effect)
            _emitters = std::vector<ParticleSimulation>(effect->emitters.begin(), effect->emitters.end());
    }
    // On a disabled node the emitters are only made ready, not started.
    if (IsActiveAndEnabled())
        std::ranges::for_each(_emitters, &ParticleSimulation::Play);
}

void ParticleSystem::Stop() {
    std::ranges::for_each(_emitters, &ParticleSimulation::Stop);
}

void ParticleSystem::Clear() {
    std::ranges::for_each(_emitters, &ParticleSimulation::Clear);
}

std::size_t ParticleSystem::GetParticleCount() const {
    std::size_t count = 0;
    for (const ParticleSimulation& emitter : _emitters)
        count += emitter.GetParticles().size();
    return count;
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    System<ParticleRunner>().Add(*this);
    if (playOnEnable)
        Play();
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    System<ParticleRunner>().Remove(*this);
    // Clearing alone would leave the emitters emitting, and `IsPlaying` true.
    Stop();
    Clear();
}

void ParticleSystem::Submit(DrawQueue& queue) const {
    for (const ParticleSimulation& emitter : _emitters) {
        // Local particles follow the node as it is now. The others are in the world already, so
        // they get the identity pose.
        if (!emitter.GetParticles().empty())
            SubmitEmitter(queue, emitter, emitter.GetSettings().local ? GetPose() : EmitterPose(), tint);
    }
}

void ParticleSystem::Step() {
    if (!IsPlaying())
        return;
    const EmitterPose pose = GetPose();
    for (ParticleSimulation& emitter : _emitters)
        emitter.Step(unscaledTime ? Time::GetUnscaledDeltaTime() : Time::GetDeltaTime(), pose);
}

EmitterPose ParticleSystem::GetPose() const {
    constexpr float LeastScale = 0.001f;
    const Node& node = GetNode();
    // The pose has one scale for all directions, taken from x and kept positive: -2 gives 2, and 0
    // gives 0.001.
    return {node.GetPosition(), node.GetRotation(), std::max(std::abs(node.GetWorldScale().x), LeastScale)};
}

} // namespace Engine
