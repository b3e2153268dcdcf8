#pragma once

#include "core/Prelude.h"

namespace Kto::Toolbox {

/// Where a `LazyComponent` looks: on its owner's node, or from there upwards or downwards.
enum class LazySource { Self, Parent, Children };

/// A component that is looked for on first use, and never again, even if there was none:
/// `LazyComponent<Animator> _animator{this, LazySource::Children};`
template <class T>
class LazyComponent {
public:
    explicit LazyComponent(const Component* owner, LazySource source = LazySource::Self,
                           Inactive inactive = Inactive::Include)
        : _owner(owner), _source(source), _inactive(inactive) {}

    const Ref<T>& Get() const {
        if (!_cached)
            _cached = Find(_owner->GetNode());
        return *_cached;
    }

    T* operator->() const { return Get().operator->(); }
    explicit operator bool() const { return bool{Get()}; }

private:
    Ref<T> Find(const Node& node) const {
        switch (_source) {
        case LazySource::Self: return node.GetComponent<T>();
        case LazySource::Parent: return node.GetComponentInParent<T>(_inactive);
        case LazySource::Children: return node.GetComponentInChildren<T>(_inactive);
        }
        throw std::logic_error{fmt::format("Source '{}' is not supported", static_cast<int>(_source))};
    }

    Ref<const Component> _owner;
    LazySource _source;
    Inactive _inactive;
    mutable std::optional<Ref<T>> _cached;
};

} // namespace Kto::Toolbox
