#pragma once

#include "engine/animation/Curve.h"
#include "engine/animation/Gradient.h"
#include "engine/base/Math.h"
#include "engine/base/Range.h"
#include "engine/data/Describe.h"
#include "engine/render/sprites/Sprite.h"

namespace Engine {

/// Where particles are born and which way they leave. `Sphere`, `Dome` (its upper half), `Circle` (on the ground) and
/// `Disc` (upright, for screens) send them outwards; `Cone` (round +y), `Fan` (the same, flat, for screens) and `Box`
/// send them up.
enum class EmitterShape { Sphere, Dome, Circle, Disc, Cone, Fan, Box };
DESCRIBE_ENUM(EmitterShape, Sphere, Dome, Circle, Disc, Cone, Fan, Box)

/// `Velocity` points the sprite's top along its flight; `Upright` turns only about y.
enum class ParticleFacing { Camera, Ground, Velocity, Upright };
DESCRIBE_ENUM(ParticleFacing, Camera, Ground, Velocity, Upright)

/// One stream of particles. From a range, each particle draws its own value.
struct EmitterSettings {
    /// "particles/glow" when absent.
    const Sprite* sprite = nullptr;
    /// 0 covers what is behind, 1 only adds light.
    float additive = 0;
    ParticleFacing facing = ParticleFacing::Camera;

    float delay = 0;
    float duration = 1;
    bool loop = false;
    /// Starts as if it had been running for a while.
    bool prewarm = false;
    /// Particles at the start of each round, a second, and for each unit that the emitter travels.
    int burst = 0;
    float rate = 0;
    float rateOverDistance = 0;
    int maxParticles = 200;

    EmitterShape shape = EmitterShape::Sphere;
    float radius = 0;
    /// The empty middle of the shape, as a fraction of the radius.
    float hollow = 0;
    /// From the axis of a cone or a fan to its side.
    float angle = 25;
    Vec3 box{1};
    Vec3 at;
    Vec3 turn;
    /// Particles move with the emitter instead of being left behind.
    bool local = false;

    FloatRange lifetime{1, 1};
    FloatRange speed;
    /// Added to every particle's own.
    Vec3 velocity;
    /// Downward acceleration.
    float gravity = 0;
    /// The share of its speed that a particle loses in a second, roughly.
    float drag = 0;
    /// Degrees a second round the emitter's y axis.
    float orbit = 0;
    /// How fast particles wander from their course.
    float wander = 0;
    /// When set, particles bounce off the ground and keep this share of their speed.
    std::optional<float> bounce;

    FloatRange size{1, 1};
    /// Height over width.
    float aspect = 1;
    /// With `Velocity` facing, the seconds of flight that are added to the height.
    float stretch = 0;
    FloatRange rotation;
    FloatRange spin;
    /// Turns a second about its own upright axis, as confetti does.
    float flutter = 0;
    Curve sizeOverLife = Curve::Constant(1);

    /// Each particle takes one of these; white when there are none.
    std::vector<Color> colors;
    Gradient colorOverLife;

    DESCRIBE(EmitterSettings, (), sprite, additive, facing, delay, duration, loop, prewarm, burst, rate,
             rateOverDistance, maxParticles, shape, radius, hollow, angle, box, at, turn, local, lifetime, speed,
             velocity, gravity, drag, orbit, wander, bounce, size, aspect, stretch, rotation, spin, flutter,
             sizeOverLife, colors, colorOverLife)
};

} // namespace Engine
