/*
 * Moves a character over the ground plane, sliding along walls, and spreads the movement over the
 * frames that are drawn. `Move` works out a step and adds it to the lag, which is the distance the
 * node has yet to cover, and `Update` pays that lag out to the node. Collisions are therefore
 * tested where the character will be, not where its node is shown.
 */
#include "engine/physics/movement/CharacterMover.h"

#include "engine/physics/colliders/CollisionWorld.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"

namespace Engine {
namespace {

/// Enough for a wall, the next one in a corner, and the stop.
constexpr int MaxSlides = 3;
/// Kept between a character and a wall, so that sliding along it does not count as hitting it.
constexpr float Skin = 0.005f;

Vec3 Flat(Vec3 vector) {
    return {vector.x, 0, vector.z};
}

// Surfaces tilted less than about 26 degrees from level count as floor or ceiling and do not
// block.
bool IsWall(Vec3 normal) {
    return std::abs(normal.y) < 0.9f;
}

// Takes away only the part that leads into the wall. (1, 0, 1) against a normal of (-1, 0, 0)
// leaves (0, 0, 1), while a vector that leads away is kept whole.
Vec3 AlongWall(Vec3 vector, Vec3 normal) {
    return vector - normal * std::min(0.0f, glm::dot(vector, normal));
}

} // namespace

template <class Visit>
void CharacterMover::ForEachObstacle(Visit visit) const {
    for (const CollisionWorld::Entry& entry : System<CollisionWorld>().GetEntries()) {
        const Collider& other = *entry.collider;
        if (!other.isTrigger && !entry.IsLoose() && _collider->Meets(other) && !other.GetNode().IsBelow(GetNode()))
            visit(other.GetShape());
    }
}

void CharacterMover::Move() {
    const float seconds = Time::GetDeltaTime();
    Vec3 step = Flat(velocity) * seconds;
    if (_collider) {
        Shape body = _collider->GetShape();
        // Starts from where the earlier steps end, even if the node has not got there yet.
        body.center += _lag;
        const Vec3 push = PushOut(body);
        body.center += push;
        step = push + Slide(body, step);
    }
    _lag += step;
    _lagSeconds += seconds;
}

// Drops the lag too, or the rest of the old movement would be added at the new place.
void CharacterMover::Teleport(Vec3 position) {
    GetNode().SetPosition(position);
    _lag = {};
    _lagSeconds = 0;
}

void CharacterMover::Awake() {
    _collider = GetNode().GetComponent<Collider>();
}

void CharacterMover::Update() {
    const float seconds = Time::GetDeltaTime();
    // Limits how far the node can trail behind to one fixed step beyond this frame.
    _lagSeconds = std::min(_lagSeconds, seconds + Time::GetFixedDeltaTime());
    // With 0.02 seconds of lag and a frame of 0.01, half is paid now and the rest in the next
    // frame. When both are 0 the whole lag is paid, which also avoids dividing by 0.
    const Vec3 travel = seconds < _lagSeconds ? _lag * (seconds / _lagSeconds) : _lag;
    _lagSeconds = std::max(0.0f, _lagSeconds - seconds);
    _lag -= travel;
    if (travel != Vec3{})
        GetNode().SetPosition(GetNode().GetPosition() + travel);
}

Vec3 CharacterMover::Slide(Shape body, Vec3 step) {
    Vec3 moved;
    for (int slide = 0; slide < MaxSlides && step != Vec3{}; ++slide) {
        const Vec3 direction = Math::Normalized(step);
        float travel = glm::length(step);
        std::optional<Vec3> wall;
        ForEachObstacle([&](const Shape& obstacle) {
            if (const auto impact = body.Sweep(direction, travel, obstacle); impact && IsWall(impact->normal)) {
                // Obstacles that come later now count only if they are no farther off, so the
                // nearest wall wins.
                travel = impact->travel;
                wall = Math::Normalized(Flat(impact->normal));
            }
        });
        if (!wall)
            return moved + step;

        // Stops short by the skin, but never steps back when the wall is nearer than that.
        const Vec3 advance = direction * std::max(0.0f, travel - Skin);
        moved += advance;
        body.center += advance;
        step = AlongWall(step - advance, *wall);
        // The velocity loses the same part, so the next `Move` does not run into this wall again.
        velocity = AlongWall(velocity, *wall);
    }
    // What is left of the step after the last slide is dropped.
    return moved;
}

Vec3 CharacterMover::PushOut(Shape body) const {
    Vec3 pushed;
    ForEachObstacle([&](const Shape& obstacle) {
        if (!body.Overlaps(obstacle))
            return;
        if (const Shape::Gap gap = body.GetGap(obstacle); gap.distance < 0 && IsWall(gap.normal)) {
            // The distance is negative in an overlap, so -0.02 becomes a push of 0.02, kept level
            // by the flattened normal.
            const Vec3 push = Math::Normalized(Flat(gap.normal)) * -gap.distance;
            pushed += push;
            // The next obstacle is measured from the corrected place, so one overlap is not
            // corrected twice where two walls join.
            body.center += push;
        }
    });
    return pushed;
}

} // namespace Engine
