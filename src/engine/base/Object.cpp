#include "engine/base/Object.h"

#include "engine/async/Cancellation.h"
#include "engine/base/BlockPool.h"
#include "engine/base/Errors.h"

namespace Engine {
namespace {

std::vector<std::shared_ptr<Object>>& GetExpiredObjects() {
    static std::vector<std::shared_ptr<Object>> expired;
    return expired;
}

} // namespace

// Every object has a life, and many are short: a tween, a callback's owner, a pooled effect's parts.
Object::Object() : _life(std::allocate_shared<Detail::Life>(PoolAllocator<Detail::Life>{}, Detail::Life{this})) {}

Object::~Object() {
    _life->object = nullptr;
}

CancellationToken Object::GetDestroyToken() {
    if (!_destroySource) {
        _destroySource = std::make_unique<CancellationSource>();
        if (!IsAlive())
            _destroySource->Cancel();
    }
    return _destroySource->GetToken();
}

void Detail::ObjectAccess::Announce(Object& object) {
    object.OnMade();
}

void Detail::ObjectAccess::Expire(std::shared_ptr<Object> object) {
    RunGuarded([&] { object->OnExpire(); });
    object->_life->object = nullptr;
    if (object->_destroySource)
        object->_destroySource->Cancel();
    GetExpiredObjects().push_back(std::move(object));
}

void Detail::ObjectAccess::FreeExpired() {
    // Freeing an object expires what it owns, which lengthens the list.
    auto& expired = GetExpiredObjects();
    for (std::size_t i = 0; i < expired.size(); ++i)
        std::exchange(expired[i], nullptr).reset();
    expired.clear();
}

} // namespace Engine
