#pragma once

#include "core/toolbox/pools/GenericPool.h"

namespace Kto::Toolbox {

/// Reuses the instances of templates, as nodes or as the component on their root. They stand at the top of the scene in
/// which they were made, and end with it.
class InstancePool {
public:
    /// Active, and wherever it was left.
    Ref<Node> Get(const Template& source);
    /// Put in its place before it is switched on, so that trails and particles begin there.
    Ref<Node> Get(const Template& source, Vec3 position, std::optional<Quat> rotation = {});

    template <class T>
    Ref<T> Get(const Prefab<T>& source) {
        return Get(source.GetTemplate())->template GetComponent<T>();
    }
    template <class T>
    Ref<T> Get(const Prefab<T>& source, Vec3 position, std::optional<Quat> rotation = {}) {
        return Get(source.GetTemplate(), position, rotation)->template GetComponent<T>();
    }

    /// Switches it off. Then throws `std::out_of_range` if it is not one that is out.
    void Put(const Ref<Node>& instance);
    void Put(const Ref<Component>& instance) { Put(Ref{&instance->GetNode()}); }
    bool IsOut(const Ref<Node>& instance) const { return FindPoolOf(instance) != nullptr; }

    /// Builds instances in advance, until that many are idle. They wake when they are first handed out.
    void Preload(const Template& source, int count) { GetPool(source).Preload(count); }
    /// Destroys every instance, also those that are out.
    void Clear();

private:
    using NodePool = GenericPool<Ref<Node>>;

    NodePool& GetPool(const Template& source);
    NodePool* FindPoolOf(const Ref<Node>& instance) const;

    OrderedMap<const Template*, std::unique_ptr<NodePool>> _pools;
};

/// The instance pool that everyone shares, for what is given back by other code than took it: `System<SimplePool>()`.
class SimplePool : public Object, public InstancePool {};

} // namespace Kto::Toolbox
