#pragma once

// The object model.
//
// An `Object` comes from `Make<T>()` and has exactly one `Owned<T>`. Everything else refers to it weakly, through a
// `Ref<T>` or as the `Owner` of a callback. When the `Owned` lets go, the object *expires*: its refs turn false, its
// callbacks fall silent and its coroutines never resume. Its memory stays until the end of the frame, so a method that
// brings about its own object's end may simply carry on and return.
//
// Objects belong to the main thread.

#include <memory>
#include <span>
#include <vector>

namespace Engine {

class CancellationSource;
class CancellationToken;
class DeclaredField;
class Object;

namespace Detail {

/// What weak references share with their object. It outlives the object, and says whether that is still there.
struct Life {
    Object* object = nullptr;
};

/// The steps of an object's life that only its owner and the runtime may take.
struct ObjectAccess {
    static const std::shared_ptr<Life>& GetLife(const Object& object);
    static void Announce(Object& object);
    static void Expire(std::shared_ptr<Object> object);
    static void FreeExpired();
};

} // namespace Detail

/// The base of everything that has an identity and a lifetime: nodes, components, services, assets.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    bool IsAlive() const { return _life->object != nullptr; }
    /// Cancelled when this object expires.
    CancellationToken GetDestroyToken();
    /// In the order they were constructed: a base class's first.
    std::span<DeclaredField* const> GetDeclaredFields() const { return _declaredFields; }

protected:
    /// Runs at the end of `Make`. The place to subscribe and start tasks, which constructors never do.
    virtual void OnMade() {}
    /// Runs when the owner lets go, while references to this object still hold.
    virtual void OnExpire() {}

private:
    friend Detail::ObjectAccess;
    friend DeclaredField;

    std::shared_ptr<Detail::Life> _life;
    std::unique_ptr<CancellationSource> _destroySource;
    std::vector<DeclaredField*> _declaredFields;
};

/// A member that makes itself known to its object as it is constructed, so that nobody has to keep a second list.
class DeclaredField {
public:
    DeclaredField(const DeclaredField&) = delete;
    DeclaredField& operator=(const DeclaredField&) = delete;

protected:
    explicit DeclaredField(Object* object) { object->_declaredFields.push_back(this); }
    virtual ~DeclaredField() = default;
};

inline const std::shared_ptr<Detail::Life>& Detail::ObjectAccess::GetLife(const Object& object) {
    return object._life;
}

} // namespace Engine
