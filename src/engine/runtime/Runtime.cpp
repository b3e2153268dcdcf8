#include "engine/runtime/Runtime.h"

#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/MainThread.h"
#include "engine/runtime/Time.h"

namespace Engine {
namespace {

Runtime* current = nullptr;

} // namespace

Runtime::Runtime() {
    if (current)
        throw std::logic_error{"There is a runtime already"};
    current = this;
    Time::Detail::StartCounting();
    MainThread::Detail::Claim();
}

Runtime::~Runtime() {
    OnShutdown.Raise();
    // All systems expire before any is freed, so that the last words of one can still reach the others.
    while (!_systems.empty()) {
        ExpireSystems();
        SystemSlot last = std::move(_systems.back());
        _systems.pop_back();
        last.memory = nullptr;
        last.forget();
    }
    Detail::ObjectAccess::FreeExpired();
    current = nullptr;
}

Runtime& Runtime::Get() {
    if (!current)
        throw std::logic_error{"The engine was used without a Runtime"};
    return *current;
}

bool Runtime::Exists() {
    return current != nullptr;
}

void Runtime::Step() {
    System<FrameLoop>().RunFrame();
    Detail::ObjectAccess::FreeExpired();
}

void Runtime::ExpireSystems() {
    // Ending one system can make another, which then has to end too.
    std::size_t known = 0;
    while (known != _systems.size()) {
        known = _systems.size();
        for (std::size_t i = known; i-- > 0;)
            _systems[i].owned.Reset();
        Detail::ObjectAccess::FreeExpired();
    }
}

} // namespace Engine
