#include "core/toolbox/pools/InstancePool.h"

#include "engine/scene/Scenes.h"

namespace Kto::Toolbox {
namespace {

Ref<Node> BuildInactive(const Template& source) {
    Owned<Node> instance = source.Build();
    instance->SetActive(false);
    return Scenes::GetActive().GetTop().Adopt(std::move(instance));
}

} // namespace

Ref<Node> InstancePool::Get(const Template& source) {
    Ref<Node> instance = GetPool(source).Get();
    instance->SetActive(true);
    return instance;
}

Ref<Node> InstancePool::Get(const Template& source, Vec3 position, std::optional<Quat> rotation) {
    Ref<Node> instance = GetPool(source).Get();
    instance->SetPosition(position);
    if (rotation)
        instance->SetRotation(*rotation);
    instance->SetActive(true);
    return instance;
}

void InstancePool::Put(const Ref<Node>& instance) {
    instance->SetActive(false);
    NodePool* pool = FindPoolOf(instance);
    if (!pool)
        throw std::out_of_range{fmt::format("'{}' is not out of this pool", instance->GetPath())};
    pool->Pool(instance);
}

void InstancePool::Clear() {
    for (const auto& [source, pool] : std::exchange(_pools, {}))
        pool->ClearPool();
}

InstancePool::NodePool& InstancePool::GetPool(const Template& source) {
    std::unique_ptr<NodePool>& pool = _pools[&source];
    if (!pool) {
        pool = std::make_unique<NodePool>([&source] { return BuildInactive(source); },
                                          [](const Ref<Node>& instance) { instance->Destroy(); });
    }
    return *pool;
}

InstancePool::NodePool* InstancePool::FindPoolOf(const Ref<Node>& instance) const {
    for (const auto& [source, pool] : _pools) {
        if (ListExtensions::IndexOf(pool->GetUnpooled(), instance) >= 0)
            return pool.get();
    }
    return nullptr;
}

} // namespace Kto::Toolbox
