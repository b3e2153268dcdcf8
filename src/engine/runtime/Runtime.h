#pragma once

#include "engine/base/Event.h"

#include <vector>

namespace Engine {

/// One run of the engine. It owns all of the engine's state, as *systems* that are made when first asked for, so a
/// test starts clean by making a new one. There is one at a time.
class Runtime {
public:
    /// Raised by `Settle`: whoever has work under way off the main thread waits for it to finish.
    Event<> OnSettle;
    /// Raised first thing when the run ends, while every system still works.
    Event<> OnShutdown;

    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Get();
    static bool Exists();

    /// Runs one frame, as long as the time that the `Clock` has moved since the last.
    void Step();
    /// Waits for loopback requests and worker jobs. A run that has to be repeatable calls it between frames.
    void Settle() { OnSettle.Raise(); }

private:
    template <class T>
    friend T& System();

    struct SystemSlot {
        Owned<Object> owned;
        std::shared_ptr<Object> memory;
        void (*forget)();
    };

    template <class T>
    static inline T* _instance = nullptr;

    template <class T>
    void MakeSystem() {
        const auto memory = std::make_shared<T>();
        _instance<T> = memory.get();
        RunGuarded([&] { Detail::ObjectAccess::Announce(*memory); });
        // Listed after the systems it asked for, so that it ends before them.
        _systems.push_back({Owned<T>{memory}, memory, [] { _instance<T> = nullptr; }});
    }

    void ExpireSystems();

    std::vector<SystemSlot> _systems;
};

/// The current run's one `T`, an `Object` that is made on first use and ends with the run.
template <class T>
T& System() {
    if (!Runtime::_instance<T>) [[unlikely]]
        Runtime::Get().MakeSystem<T>();
    return *Runtime::_instance<T>;
}

} // namespace Engine
