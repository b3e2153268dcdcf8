#pragma once

#include "core/toolbox/pools/IPool.h"

namespace Kto::Toolbox {

/// A pool that makes its own items. The one that was given back last is handed out first.
template <class T>
class GenericPool : public IPool<T> {
public:
    using typename IPool<T>::Action;

    /// `unpoolAction` runs only for an item that is being used again, not for a new one.
    explicit GenericPool(std::function<T()> createFunc, Action disposeAction = {}, Action poolAction = {},
                         Action unpoolAction = {})
        : _createFunc(std::move(createFunc)),
          _disposeAction(std::move(disposeAction)),
          _poolAction(std::move(poolAction)),
          _unpoolAction(std::move(unpoolAction)) {}

    T Get() override {
        this->ForgetGone(_pooled);
        T item = _pooled.empty() ? _createFunc() : Reuse();
        this->NoteOut(item);
        return item;
    }

    void Pool(T item) override {
        this->NoteBack(item);
        this->Run(_poolAction, item);
        ListExtensions::AddUnique(_pooled, std::move(item));
    }

    /// Disposes of every item, also of those that are out.
    void ClearPool() override {
        this->RetreiveAllUnpooled();
        this->ForgetGone(_pooled);
        while (!_pooled.empty())
            this->Run(_disposeAction, PopLatest());
    }

    /// Makes items in advance, until that many are idle.
    void Preload(int count) {
        this->ForgetGone(_pooled);
        while (std::ssize(_pooled) < count)
            _pooled.push_back(_createFunc());
    }

private:
    T PopLatest() { return ListExtensions::PopAt(_pooled, _pooled.size() - 1); }

    T Reuse() {
        T item = PopLatest();
        this->Run(_unpoolAction, item);
        return item;
    }

    std::function<T()> _createFunc;
    Action _disposeAction;
    Action _poolAction;
    Action _unpoolAction;
    std::vector<T> _pooled;
};

} // namespace Kto::Toolbox
