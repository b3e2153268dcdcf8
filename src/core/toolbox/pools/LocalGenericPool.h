#pragma once

#include "core/toolbox/pools/IPool.h"

namespace Kto::Toolbox {

/// One user's share of another pool, so that it can give back all of its own items and nobody else's.
template <class T>
class LocalGenericPool : public IPool<T> {
public:
    using typename IPool<T>::Action;

    /// Here `unpoolAction` runs for every item that is handed out.
    explicit LocalGenericPool(std::shared_ptr<IPool<T>> sourcePool, Action poolAction = {}, Action unpoolAction = {})
        : _sourcePool(std::move(sourcePool)),
          _poolAction(std::move(poolAction)),
          _unpoolAction(std::move(unpoolAction)) {}

    T Get() override {
        T item = _sourcePool->Get();
        this->NoteOut(item);
        this->Run(_unpoolAction, item);
        return item;
    }

    void Pool(T item) override {
        this->NoteBack(item);
        this->Run(_poolAction, item);
        _sourcePool->Pool(std::move(item));
    }

    /// Gives its items back to the source, and disposes of none.
    void ClearPool() override { this->RetreiveAllUnpooled(); }

private:
    std::shared_ptr<IPool<T>> _sourcePool;
    Action _poolAction;
    Action _unpoolAction;
};

} // namespace Kto::Toolbox
