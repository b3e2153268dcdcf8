/*
 * Matches bindings with injected fields by exact type and id, whichever of the two comes first.
 * `Inject` fills what it can and parks the rest in `_pendingInjections`; `Bind` fills those that
 * now match, and only then runs the `OnReady` of objects with nothing left to wait for.
 * `WhileBound` fields stay in `_followers`, to be refilled or emptied as bindings go. Components
 * that templates make pass through `_unsettled`, which holds their `OnReady` back until
 * `OnSettled`.
 */
#include "core/injection/Injector.h"

#include "engine/scene/templates/MadeComponents.h"

namespace Core {
namespace {

std::string GetClassName(const Object& object) {
    return FullTypeName(typeid(object));
}

} // namespace

void Injector::OnMade() {
    // A component's fields are there for its `Awake`, and its `OnReady` comes once it has woken.
    System<MadeComponents>().OnMade.Subscribe(this, [this](Component& component) {
        // Listed before it is injected, or `Inject` would run its `OnReady` before it has woken.
        _unsettled.emplace_back(&component);
        Inject(&component);
    });
    System<MadeComponents>().OnSettled.Subscribe(this, [this](Component& component) {
        std::erase(_unsettled, Ref<Object>{&component});
        TellIfReady(&component);
    });
    _instantiator = Make<Instantiator>(*this);
    Bind<Instantiator>(_instantiator);
}

void Injector::Bind(Binding binding) {
    // `ResolvePending` uses field pointers without checking their objects, so the entries of
    // expired objects have to go first. This also frees the ids they held.
    ForgetExpired();
    ThrowIfTaken(binding);
    std::vector<Binding>& bindings = _registry[binding.type];
    bindings.push_back(std::move(binding));
    // A follower that is already filled keeps what it holds, even though this binding is newer.
    for (const auto& [object, field] : _followers) {
        if (object && field->IsEmpty() && *field->_type == bindings.back().type)
            TryResolveField(*field);
    }
    ResolvePending();

    // An `OnReady` may bind in its turn, and so drain the same queue further.
    while (!_resolvedQueue.empty()) {
        // Taken off before the call, so that a nested `Bind` goes on with the next entry and this
        // one is not told twice.
        const Ref<IInjectionReady> ready = _resolvedQueue.front();
        _resolvedQueue.pop_front();
        // An earlier `OnReady` may have ended this object.
        if (ready)
            ready->OnReady();
    }
}

void Injector::Unbind(const Binding& binding) {
    if (!IsBound(binding)) {
        throw std::logic_error{
            fmt::format("Object of type {} was not registered for injection", GetClassName(*binding.object))};
    }
    std::vector<Binding>& bindings = _registry[binding.type];
    // The entry without an id goes first, whatever id is passed in. An object bound under one type
    // both without an id and as "a" loses the plain entry on the first call and "a" on the second.
    const auto withoutId = std::ranges::find_if(
        bindings, [&](const Binding& each) { return each.object == binding.object && each.id.empty(); });
    bindings.erase(withoutId != bindings.end() ? withoutId
                                               : std::ranges::find(bindings, binding.object, &Binding::object));
    // The entry is gone by now, so a follower finds another binding or none.
    RefillFollowers(binding);

    if (const Ref<IUnbind> unbound = binding.object.As<IUnbind>())
        unbound->OnUnbind();
}

bool Injector::IsBound(const Binding& binding) const {
    const auto bindings = _registry.find(binding.type);
    // An object that has expired counts as unbound, though its entry stays until `ForgetExpired`.
    return binding.object && bindings != _registry.end() &&
           std::ranges::count(bindings->second, binding.object, &Binding::object) > 0;
}

void Injector::Inject(Object* object) {
    const Ref<Object> target = object;
    for (DeclaredField* declared : target->GetDeclaredFields()) {
        auto* field = dynamic_cast<InjectionPoint*>(declared);
        if (field && field->_followsBinding)
            Follow(target, *field);
        if (!field || field->_followsBinding || TryResolveField(*field))
            continue;
        // Injecting an object again while its field still waits adds no second entry, so
        // `HasResolvedAll` reports it once.
        const bool isWaiting = std::ranges::any_of(_pendingInjections, [&](const PendingInjection& each) {
            return each.object == target && each.field == field;
        });
        if (!isWaiting)
            _pendingInjections.push_back({target, field});
    }
    if (std::ranges::find(_unsettled, target) == _unsettled.end())
        TellIfReady(object);
}

void Injector::TellIfReady(Object* object) {
    const Ref<Object> target = object;
    if (const Ref<IInjectionReady> ready = target.As<IInjectionReady>(); ready && !HasPendingInjection(target))
        ready->OnReady();
}

bool Injector::HasResolvedAll() {
    ForgetExpired();
    for (const auto& [object, field] : _pendingInjections)
        Log::Error("Class {} is missing injection of type {}", GetClassName(*object), *field->_type);
    return _pendingInjections.empty();
}

// An empty id matches only bindings without one, not just any of the type. The result points into
// the registry, so it has to be used before the next bind or unbind.
const Binding* Injector::Find(std::string_view type, std::string_view id) const {
    const auto bindings = _registry.find(type);
    if (bindings == _registry.end())
        return nullptr;
    const auto matches = [&](const Binding& each) { return each.object && each.id == id; };
    if (std::ranges::count_if(bindings->second, matches) > 1)
        Log::Warning("More than one object of type {} found in injector, return first element", type);
    const auto first = std::ranges::find_if(bindings->second, matches);
    return first == bindings->second.end() ? nullptr : &*first;
}

void Injector::ThrowIfTaken(const Binding& binding) const {
    const auto bindings = _registry.find(binding.type);
    if (bindings == _registry.end())
        return;
    for (const Binding& other : bindings->second) {
        // Different ids never clash, so one object may be bound both plainly and as "a". Several
        // objects may share a type without an id, but an id belongs to one object per type.
        if (other.id != binding.id)
            continue;
        if (!binding.id.empty()) {
            throw std::logic_error{
                fmt::format("Object {} with id {} already registered in injector", binding.type, binding.id)};
        }
        if (other.object == binding.object)
            throw std::logic_error{fmt::format("Object {} already registered in injector", binding.type)};
    }
}

bool Injector::TryResolveField(InjectionPoint& field) const {
    const Binding* binding = Find(*field._type, field._id);
    if (binding)
        field.Fill(*binding);
    return binding != nullptr;
}

bool Injector::HasPendingInjection(const Ref<Object>& object) const {
    return std::ranges::count(_pendingInjections, object, &PendingInjection::object) > 0;
}

void Injector::ResolvePending() {
    // Walks backwards so that erasing is simple: with three entries, erasing the last returns the
    // new end, and the next step down reaches the second. An object with two waiting fields is
    // queued only when the second is filled, as `HasPendingInjection` still finds the other before
    // that.
    for (auto pending = _pendingInjections.end(); pending != _pendingInjections.begin();) {
        if (!TryResolveField(*(--pending)->field))
            continue;
        // Copied, because the erase invalidates `pending`.
        const Ref<Object> object = pending->object;
        pending = _pendingInjections.erase(pending);
        // One that has not settled is left to `OnSettled`, which makes the same check.
        const bool isSettled = std::ranges::find(_unsettled, object) == _unsettled.end();
        if (const Ref<IInjectionReady> ready = object.As<IInjectionReady>();
            ready && isSettled && !HasPendingInjection(object))
            _resolvedQueue.push_back(ready);
    }
}

void Injector::Follow(const Ref<Object>& object, InjectionPoint& field) {
    if (!TryResolveField(field))
        field.Empty();
    // By its object too: a field's address may be another's once its object has gone.
    const bool isFollowing = std::ranges::any_of(
        _followers, [&](const PendingInjection& each) { return each.object == object && each.field == &field; });
    if (!isFollowing)
        _followers.push_back({object, &field});
}

void Injector::RefillFollowers(const Binding& unbound) {
    // Only fields that hold the unbound object change. If A and B are both bound without an id and
    // A goes, its followers move to B; without B they are emptied.
    for (const auto& [object, field] : _followers) {
        if (object && *field->_type == unbound.type && unbound.object && field->Holds(*unbound.object) &&
            !TryResolveField(*field))
            field->Empty();
    }
}

void Injector::ForgetExpired() {
    std::erase_if(_pendingInjections, [](const PendingInjection& each) { return !each.object; });
    std::erase_if(_followers, [](const PendingInjection& each) { return !each.object; });
    std::erase_if(_unsettled, [](const Ref<Object>& each) { return !each; });
    for (auto& [type, bindings] : _registry)
        std::erase_if(bindings, [](const Binding& each) { return !each.object; });
}

} // namespace Core
