/*
 * Ages, moves and gives birth to the particles of one emitter. `Play` starts the clock, and each
 * `Step` first moves the living particles and then emits what is due, so a newborn stays where it
 * was born until the next step. `GetSize` and `GetColor` work out the looks from a particle's age
 * and change nothing.
 */
#include "engine/render/particles/ParticleSimulation.h"

#include "engine/base/Random.h"

namespace Engine {
namespace {

float Draw(FloatRange range) {
    return Random::Effects().Range(range);
}

struct Birth {
    Vec3 position;
    Vec3 direction;
};

Birth DrawBirth(const EmitterSettings& settings) {
    const float around = Draw({0, 2 * Math::Pi});
    const Vec3 level(std::sin(around), 0, std::cos(around));
    // The root spreads births evenly over the area: a draw of 0.25 lands at half the radius,
    // within which lies a quarter of a circle. A hollow of 0.5 draws from 0.25 upwards and so
    // stays outside that half.
    const float distance = settings.radius * std::sqrt(Draw({settings.hollow * settings.hollow, 1}));
    // Equal bands of height on a unit sphere have equal areas, so an even height gives even
    // directions. -1 covers the whole sphere, 0 its upper half, and the cosine of an angle the cap
    // within that angle.
    const auto above = [&](float lowest) {
        const float height = Draw({lowest, 1});
        return level * std::sqrt(1 - height * height) + Axis::Up * height;
    };
    const auto outwards = [&](Vec3 direction) { return Birth{direction * distance, direction}; };
    const float spread = glm::radians(settings.angle);

    switch (settings.shape) {
    case EmitterShape::Sphere: return outwards(above(-1));
    case EmitterShape::Dome: return outwards(above(0));
    case EmitterShape::Circle: return outwards(level);
    case EmitterShape::Disc: return outwards({level.x, level.z, 0});
    // Place and direction share `around`, so particles lean away from the axis on the side where
    // they were born.
    case EmitterShape::Cone: return {level * distance, above(std::cos(spread))};
    case EmitterShape::Fan: {
        const float lean = Draw({-spread, spread});
        return outwards({std::sin(lean), std::cos(lean), 0});
    }
    case EmitterShape::Box: break;
    }
    const FloatRange across{-0.5f, 0.5f};
    return {settings.box * Vec3{Draw(across), Draw(across), Draw(across)}, Axis::Up};
}

// A smooth path made of sines instead of fresh random draws, which would tremble. The phase sets
// particles apart, and the unequal speeds of the axes keep the path from being a plain circle.
Vec3 GetWanderDirection(const Particle& particle) {
    const float time = particle.age * 3 + particle.phase * 40;
    return {std::sin(time), std::sin(time * 0.7f + 2) * 0.5f, std::cos(time * 1.3f)};
}

} // namespace

// Particles that are still alive stay. The delay is time below zero, and forgetting the last
// position keeps a jump to a new place from counting as travel.
void ParticleSimulation::Play() {
    _isEmitting = true;
    _isBurstDue = true;
    _time = -_settings->delay;
    _owed = 0;
    _lastPosition.reset();
}

void ParticleSimulation::Emit(int count, const EmitterPose& pose) {
    // A burst takes its room at once, instead of growing the list step by step mid-rally; growth stays geometric.
    const auto room = std::clamp<std::ptrdiff_t>(_settings->maxParticles - std::ssize(_particles), 0, count);
    if (const std::size_t needed = _particles.size() + static_cast<std::size_t>(room); needed > _particles.capacity())
        _particles.reserve(std::max(needed, 2 * _particles.capacity()));
    for (int i = 0; i < count && std::ssize(_particles) < _settings->maxParticles; ++i)
        _particles.push_back(MakeParticle(pose));
}

void ParticleSimulation::Step(float deltaTime, const EmitterPose& pose) {
    if (_isEmitting && !_lastPosition) {
        // Has to be set before `Prewarm`, which calls `Step` again and would otherwise prewarm
        // without end.
        _lastPosition = pose.position;
        if (_settings->prewarm)
            Prewarm(pose);
    }
    // Local particles are kept in the emitter's own space, so they move as if it stood in the
    // default pose.
    if (!_particles.empty())
        Move(deltaTime, _settings->local ? EmitterPose() : pose);
    if (_isEmitting)
        EmitDue(deltaTime, pose);
}

Vec2 ParticleSimulation::GetSize(const Particle& particle) const {
    const float size = particle.startSize * _settings->sizeOverLife.Evaluate(particle.GetProgress());
    // Flutter narrows only the width. At half a turn a second, a particle with phase 0 is seen
    // edge-on, with no width, after 0.5 seconds.
    const float turn = 2 * Math::Pi * (particle.age * _settings->flutter + particle.phase);
    return {_settings->flutter > 0 ? size * std::abs(std::cos(turn)) : size, size * _settings->aspect};
}

Color ParticleSimulation::GetColor(const Particle& particle) const {
    return particle.startColor * _settings->colorOverLife.Evaluate(particle.GetProgress());
}

void ParticleSimulation::Prewarm(const EmitterPose& pose) {
    constexpr int Steps = 30;
    // Covers the longest lifetime in 30 steps, 0.1 seconds each for a lifetime of 3. A delay
    // passes within this time too.
    for (int step = 0; step < Steps; ++step)
        Step(_settings->lifetime.max / Steps, pose);
}

void ParticleSimulation::Move(float deltaTime, const EmitterPose& pose) {
    const EmitterSettings& settings = *_settings;
    // The exponential makes drag independent of the frame rate: two steps of 0.05 seconds keep as
    // much speed as one of 0.1.
    const float speedKept = std::exp(-settings.drag * deltaTime);
    const float fall = settings.gravity * pose.scale * deltaTime;
    const Quat swirl = Math::AngleAxis(settings.orbit * deltaTime, pose.rotation * Axis::Up);

    for (Particle& particle : _particles) {
        particle.age += deltaTime;
        particle.rotation += particle.spin * deltaTime;
        particle.velocity *= speedKept;
        particle.velocity.y -= fall;
        particle.position += particle.velocity * deltaTime;
        if (settings.wander != 0)
            particle.position += GetWanderDirection(particle) * (settings.wander * pose.scale * deltaTime);
        if (settings.orbit != 0) {
            particle.position = pose.position + swirl * (particle.position - pose.position);
            particle.velocity = swirl * particle.velocity;
        }
        // The ground is at height 0 of the space the particles are in. Only falling ones are
        // turned, or a particle still below the edge would be flipped back down in the next step.
        // A bounce of 0.5 turns (1, -2, 0) into (0.5, 1, 0).
        if (settings.bounce && particle.velocity.y < 0 && particle.position.y < particle.startSize / 2)
            particle.velocity *= Vec3(1, -1, 1) * *settings.bounce;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSimulation::EmitDue(float deltaTime, const EmitterPose& pose) {
    const EmitterSettings& settings = *_settings;
    // Updated during the delay as well, so that the way travelled before the start owes no
    // particles.
    const Vec3 from = *std::exchange(_lastPosition, pose.position);
    // Only the time after the delay counts: from -0.1, a step of 0.3 emits for 0.2 seconds.
    const float before = std::max(_time, 0.0f);
    _time += deltaTime;
    if (_time < 0)
        return;

    if (std::exchange(_isBurstDue, false))
        Emit(settings.burst, pose);

    // A single round is cut off at its duration: from 0.9 of 1, a step of 0.3 still emits for 0.1
    // seconds.
    const float emitting = (settings.loop ? _time : std::min(_time, settings.duration)) - before;
    _owed += settings.rate * emitting + settings.rateOverDistance * glm::distance(from, pose.position) / pose.scale;
    const int count = static_cast<int>(std::min(_owed, static_cast<float>(settings.maxParticles)));
    // Keeps the fraction for later steps: a rate of 10 owes 0.5 in 0.05 seconds, so every second
    // step emits one. Whole particles beyond the maximum are dropped, not saved up.
    _owed -= std::floor(_owed);
    // Spread along the way, so that a fast emitter leaves a line and not clumps.
    for (int i = 1; i <= count; ++i) {
        const float along = static_cast<float>(i) / static_cast<float>(count);
        Emit(1, {Math::Lerp(from, pose.position, along), pose.rotation, pose.scale});
    }

    const bool isOnlyABurst = !settings.loop && settings.rate == 0 && settings.rateOverDistance == 0;
    // A lone burst is done at once, without waiting for its duration. A loop carries the excess
    // over, from 1.1 to 0.1 with a duration of 1, and has its burst due again in the next step.
    if (_time >= settings.duration || isOnlyABurst) {
        _time = settings.duration > 0 ? std::fmod(_time, settings.duration) : 0;
        _isEmitting = _isBurstDue = settings.loop;
    }
}

Particle ParticleSimulation::MakeParticle(const EmitterPose& emitterPose) const {
    const EmitterSettings& settings = *_settings;
    // A local particle is born in the emitter's space, where `Move` also keeps it.
    const EmitterPose pose = settings.local ? EmitterPose() : emitterPose;
    const Quat turn = Math::FromEuler(settings.turn);
    const Birth birth = DrawBirth(settings);
    // `turn` tilts the shape and the directions, but not `settings.velocity`, which follows only
    // the emitter's rotation.
    return {
        .position = pose.TransformPoint(settings.at + turn * birth.position),
        .velocity = pose.rotation * (turn * birth.direction * Draw(settings.speed) + settings.velocity) * pose.scale,
        .lifetime = std::max(Draw(settings.lifetime), 0.001f),
        .startSize = Draw(settings.size) * pose.scale,
        .rotation = Draw(settings.rotation),
        .spin = Draw(settings.spin),
        .phase = Draw({0, 1}),
        .startColor = settings.colors.empty() ? Color::White : Random::Effects().Pick(settings.colors),
    };
}

} // namespace Engine
