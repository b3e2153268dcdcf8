#pragma once

#include "core/toolbox/collections/ListExtensions.h"

namespace Kto::Toolbox {

/// Hands out things that are costly to make, and takes them back. `T` is a handle, such as a `Ref`; the pool forgets a
/// `Ref` whose object has gone.
template <class T>
class IPool {
public:
    /// May be empty.
    using Action = std::function<void(const T&)>;

    virtual ~IPool() = default;

    virtual T Get() = 0;
    /// Something that did not come from here is logged as an error, and taken in all the same.
    virtual void Pool(T item) = 0;
    virtual void ClearPool() = 0;

    /// What is out, in the order it was handed out.
    const std::vector<T>& GetUnpooled() const { return _unpooled; }

    /// Takes back everything that is out.
    void RetreiveAllUnpooled(bool reverseLoop = false) {
        ForgetGone(_unpooled);
        auto items = ListPool::Get(_unpooled);
        if (reverseLoop)
            std::ranges::reverse(items);
        for (const T& item : items)
            Pool(item);
    }

protected:
    static void Run(const Action& action, const T& item) {
        if (action)
            action(item);
    }

    static void ForgetGone(std::vector<T>& items) {
        if constexpr (requires(T item) { item.GetObject(); })
            std::erase_if(items, [](const T& item) { return !item; });
    }

    void NoteOut(const T& item) {
        ForgetGone(_unpooled);
        _unpooled.push_back(item);
    }

    void NoteBack(const T& item) {
        if (const auto out = std::find(_unpooled.begin(), _unpooled.end(), item); out != _unpooled.end())
            _unpooled.erase(out);
        else
            Log::Error("Pooling an object that was not created from this pool");
    }

private:
    std::vector<T> _unpooled;
};

} // namespace Kto::Toolbox
