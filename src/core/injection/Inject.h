#pragma once

#include "core/injection/Binding.h"

namespace Core {

/// A field as the injector sees it.
class InjectionPoint : public DeclaredField {
protected:
    InjectionPoint(Object* object, const std::string& type, std::string id)
        : DeclaredField(object), _type(&type), _id(std::move(id)) {}

private:
    friend class Injector;

    virtual void Fill(const Binding& binding) = 0;

    const std::string* _type;
    std::string _id;
};

/// A `Ref` that the injector fills with whatever is bound under exactly `T`, which may be only declared:
///
///     Inject<PlayerSave> _playerSave{this};
///     Inject<const GearDatabase> _gearDatabase{this};
///     Inject<TaskQueue> _popups{this, "PostRoundEnd"};
///
/// Inside a context, whose method has the same name, write `Core::Inject<T>`.
template <class T>
class Inject final : public Ref<T>, public InjectionPoint {
public:
    explicit Inject(Object* object, std::string id = {}) : InjectionPoint(object, GetBindingKey<T>(), std::move(id)) {}

private:
    void Fill(const Binding& binding) override { Ref<T>::operator=(binding.As<T>()); }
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
