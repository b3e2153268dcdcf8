#pragma once

#include "core/injection/Binding.h"

namespace Core {

/// For a field that waits for nobody, and holds whatever is bound under its type for as long as it is bound.
struct WhileBoundTag {};
inline constexpr WhileBoundTag WhileBound;

/// A field as the injector sees it.
class InjectionPoint : public DeclaredField {
protected:
    InjectionPoint(Object* object, const std::string& type, std::string id, bool followsBinding)
        : DeclaredField(object), _type(&type), _id(std::move(id)), _followsBinding(followsBinding) {}

private:
    friend class Injector;

    virtual void Fill(const Binding& binding) = 0;
    virtual void Empty() = 0;
    virtual bool Holds(const Object& object) const = 0;
    virtual bool IsEmpty() const = 0;

    const std::string* _type;
    std::string _id;
    bool _followsBinding;
};

/// A `Ref` that the injector fills with whatever is bound under exactly `T`, which may be only declared:
///
///     Inject<PlayerSave> _playerSave{this};
///     Inject<const GearDatabase> _gearDatabase{this};
///     Inject<TaskQueue> _popups{this, PostRoundEndQueue};
///
/// An object is ready once all its fields are filled; one that is never filled is an error. A port that another part
/// of the game answers only while it is there, such as the menu's shop, is the exception: it fills whenever its
/// answerer binds, empties when it unbinds, and holds nobody up in the meantime.
///
///     Inject<IShopSections> _shopSections{this, WhileBound};
///
/// Inside a context, whose method has the same name, write `Core::Inject<T>`.
template <class T>
class Inject final : public Ref<T>, public InjectionPoint {
public:
    explicit Inject(Object* object, std::string id = {})
        : InjectionPoint(object, GetBindingKey<T>(), std::move(id), false) {}
    Inject(Object* object, WhileBoundTag, std::string id = {})
        : InjectionPoint(object, GetBindingKey<T>(), std::move(id), true) {}

private:
    void Fill(const Binding& binding) override { Ref<T>::operator=(binding.As<T>()); }
    void Empty() override { Ref<T>::operator=(nullptr); }
    bool Holds(const Object& object) const override { return Ref<T>::GetObject() == &object; }
    bool IsEmpty() const override { return !*this; }
};

/// For an object that has work to do once its injected fields are there.
class IInjectionReady {
public:
    virtual ~IInjectionReady() = default;
    /// Once for each time it is injected: at once, or when the last field that had to wait is filled.
    virtual void OnReady() = 0;
};

/// For an object that has to clean up when it is taken out of the injector.
class IUnbind {
public:
    virtual ~IUnbind() = default;
    virtual void OnUnbind() = 0;
};

} // namespace Core
