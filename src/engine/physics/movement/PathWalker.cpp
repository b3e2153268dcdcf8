/*
 * Plans a `Detour` when a destination is set, then places the node on it by the distance walked
 * until that reaches its length.
 */
#include "engine/physics/movement/PathWalker.h"

#include "engine/runtime/Time.h"

namespace Engine {

void PathWalker::SetDestination(Vec3 destination, const Ref<PathObstacle>& obstacle) {
    // The obstacle's position is read once, so the path does not follow an obstacle that moves
    // later.
    const Vec3 center = obstacle ? obstacle->GetNode().GetPosition() : Vec3{};
    _path.emplace(GetNode().GetPosition(), destination, center, obstacle ? obstacle->radius + radius : 0);
    _walked = 0;
}

void PathWalker::Teleport(Vec3 position) {
    ClearPath();
    GetNode().SetPosition(position);
}

void PathWalker::Update() {
    if (!_path)
        return;
    _walked += speed * Time::GetDeltaTime();
    GetNode().SetPosition(_path->GetPoint(_walked));
    if (_walked >= _path->GetLength())
        ClearPath();
}

} // namespace Engine
