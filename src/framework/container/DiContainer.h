#pragma once

// The framework's container: the services that live from launch to quit, across scene loads and restarts.
//
//     container.BindSingle<RatingService, IRatingProvider>();
//     container.Resolve<IRatingProvider>()->ForceShow();
//
// A service is an `Object` with one constructor, whose parameters say what it needs:
//
//     Ref<T>                  the service bound as T; `Ref<DiContainer>` is the container itself
//     IfBound<T>              the same, or absent if there is none
//     std::vector<Ref<T>>     every service bound as T, in binding order
//     Owned<T>                a T of its own, such as a back-off
//
// A service is made when it is first asked for, so installers may run in any order. Two that need each other cannot
// both say so in their constructors: one takes the container and resolves the other when it starts.

#include "engine/Prelude.h"
#include "framework/lifecycle/Lifecycle.h"

#include <deque>
#include <typeindex>
#include <unordered_map>

namespace VornGames::Framework {

/// A constructor's way to ask for a service that it can do without.
template <class T>
struct IfBound : Ref<T> {};

/// Makes, owns and hands out the framework's services.
class DiContainer : public Object {
public:
    /// One `T`, found as itself, as each of the `Contracts`, and as every lifecycle interface that it implements.
    template <class T, class... Contracts>
    void BindSingle() {
        BindSingle<T, Contracts...>([this] { return Create<T>(); });
    }

    /// The same for a service that is made in its own way. `make` returns an `Owned<T>`.
    template <class T, class... Contracts, std::invocable Factory>
    void BindSingle(Factory make) {
        Binding& binding = _bindings.emplace_back(typeid(T), std::move(make));
        Expose<T, T, Contracts...>(binding);
        Expose<T, IVornInitializable, IVornDisposable, IVornFrameworkDisposable, IVornFrameworkAddonInitializable,
               IVornExternalInitializable>(binding);
        static_assert((std::derived_from<T, Contracts> && ...), "A service implements what it is bound as");
    }

    /// The same for one that has been made already.
    template <class T, class... Contracts>
    void BindInstance(Owned<T> service) {
        BindSingle<T, Contracts...>(
            [kept = std::make_shared<Owned<T>>(std::move(service))] { return std::move(*kept); });
    }

    /// The service that was bound as `T` last, which lets a test put its own in. Throws if there is none.
    template <class T>
    Ref<T> Resolve() {
        if constexpr (std::same_as<T, DiContainer>)
            return this;
        else
            return Cast<T>(GetLastContract(typeid(T*)));
    }

    /// Absent if there is none.
    template <class T>
    Ref<T> TryResolve() {
        return Has<T>() ? Resolve<T>() : nullptr;
    }

    /// In binding order.
    template <class T>
    std::vector<Ref<T>> ResolveAll() {
        std::vector<Ref<T>> services;
        for (const Contract& contract : GetContracts(typeid(T*)))
            services.push_back(Cast<T>(contract));
        return services;
    }

    template <class T>
    bool Has() const {
        return _contracts.contains(typeid(T*));
    }

    /// A new `T` for the caller to own, with its constructor's arguments filled in. It needs no binding.
    template <class T, class... Arguments>
    [[nodiscard]] Owned<T> Create() {
        static_assert(sizeof...(Arguments) <= MostArguments, "The container cannot call this class's constructor");
        if constexpr (std::constructible_from<T, Arguments...>)
            return Make<T>(Arguments{this}...);
        else
            return Create<T, Arguments..., Argument>();
    }

protected:
    void OnExpire() override;

private:
    static constexpr std::size_t MostArguments = 20;

    struct Binding {
        std::type_index type;
        std::function<Owned<Object>()> make;
        Ref<Object> service;
        bool isBeingMade = false;
    };

    /// One of the types that a binding is found as.
    struct Contract {
        Binding* binding;
        void* (*cast)(Object*);
    };

    /// Becomes whatever a constructor's parameter asks for.
    struct Argument {
        DiContainer* container;

        template <class T>
        operator Ref<T>() const {
            return container->Resolve<T>();
        }
        template <class T>
        operator IfBound<T>() const {
            return {container->TryResolve<T>()};
        }
        template <class T>
        operator std::vector<Ref<T>>() const {
            return container->ResolveAll<T>();
        }
        template <class T>
        operator Owned<T>() const {
            return container->Create<T>();
        }
    };

    template <class T, class... Contracts>
    void Expose(Binding& binding) {
        (ExposeIfImplemented<T, Contracts>(binding), ...);
    }

    template <class T, class As>
    void ExposeIfImplemented(Binding& binding) {
        if constexpr (std::derived_from<T, As>) {
            AddContract(typeid(As*), {&binding, [](Object* service) -> void* {
                                          return static_cast<As*>(static_cast<T*>(service));
                                      }});
        }
    }

    template <class T>
    Ref<T> Cast(Contract contract) {
        const Ref<Object> service = GetService(*contract.binding);
        return {service, static_cast<T*>(contract.cast(service.Get()))};
    }

    void AddContract(std::type_index type, Contract contract);
    std::vector<Contract> GetContracts(std::type_index type) const;
    Contract GetLastContract(std::type_index type) const;
    Ref<Object> GetService(Binding& binding);

    std::deque<Binding> _bindings;
    /// Keyed on `typeid(T*)`, so that a type that is only declared can be asked for.
    std::unordered_map<std::type_index, std::vector<Contract>> _contracts;
    /// In the order they were made, which puts each after those it needs.
    std::vector<Owned<Object>> _services;
};

} // namespace VornGames::Framework
