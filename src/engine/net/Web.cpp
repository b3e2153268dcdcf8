/*
 * Holds requests in a queue that two events drive: the input phase polls all transfers and reports
 * those that are done, and settling blocks on the ones to this machine. Both first drop entries
 * whose sender has lost interest, which aborts their transfers. The two `Send` functions differ in
 * how they tell that interest and in how the outcome reaches the caller.
 */
#include "engine/net/Web.h"

#include "engine/async/TaskSource.h"
#include "engine/base/Clock.h"
#include "engine/net/Transfer.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/Runtime.h"

#include <list>

namespace Engine::Web {
namespace {

/// The transfers that are under way, oldest first.
class TransferQueue : public Object {
public:
    // Even a request that was refused at once is reported only by a later `Poll`.
    Task<WebResponse> Add(WebRequest request, std::function<bool()> isWanted) {
        return _entries.emplace_back(std::move(request), _pool.get(), std::move(isWanted)).outcome.GetTask();
    }

protected:
    void OnMade() override {
        FrameLoop::On(Phase::Input).Subscribe(this, &TransferQueue::Poll);
        Runtime::Get().OnSettle.Subscribe(this, &TransferQueue::Settle);
    }

    // Destroys the transfers, which aborts them.
    void OnExpire() override { _entries.clear(); }

private:
    // Built in place in a list, because libcurl holds the address of the transfer; a list never
    // moves its elements.
    struct Entry {
        Entry(WebRequest request, CURLM* pool, std::function<bool()> isWanted)
            : transfer(std::move(request), pool), isWanted(std::move(isWanted)) {}

        Transfer transfer;
        std::function<bool()> isWanted;
        TaskSource<WebResponse> outcome;
    };

    void DropUnwanted() {
        _entries.remove_if([](const Entry& entry) { return !entry.isWanted(); });
    }

    void Settle() {
        DropUnwanted();
        for (Entry& entry : _entries)
            if (entry.transfer.IsLoopback())
                entry.transfer.Settle();
    }

    void Poll() {
        DropUnwanted();
        // Finished entries are set aside first, since reporting one can run code that sends a new
        // request and so changes `_entries`.
        std::list<Entry> done;
        for (auto next = _entries.begin(); next != _entries.end();) {
            // Steps on before the splice, which would otherwise carry the iterator over into
            // `done`.
            const auto entry = next++;
            // On the virtual clock a transfer to this machine is left to `Settle`, but its
            // timeouts are still checked below.
            if (!entry->transfer.IsLoopback() || !Clock::IsVirtual())
                entry->transfer.Advance();
            entry->transfer.CheckTimeouts();
            if (entry->transfer.IsDone())
                done.splice(done.end(), _entries, entry);
        }
        // Asked again, because reporting an earlier entry may have ended the interest in this one.
        for (Entry& entry : done)
            if (entry.isWanted())
                Report(entry);
    }

    static void Report(Entry& entry) {
        try {
            entry.outcome.Complete(entry.transfer.TakeResponse());
        } catch (const WebError&) {
            entry.outcome.Fail(std::current_exception());
        }
    }

    // Declared before the entries and so destroyed after them: closing a transfer still needs the
    // pool.
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> _pool{curl_multi_init(), curl_multi_cleanup};
    std::list<Entry> _entries;
};

// The parameters are taken by value, so that they live in the coroutine while it waits.
Task<> CallBack(Task<WebResponse> sent, Callback<const WebResponse&> onAnswer, Callback<const std::string&> onFailure) {
    try {
        onAnswer(co_await sent);
    } catch (const WebError& error) {
        onFailure(error.what());
    }
}

} // namespace

Task<WebResponse> Send(WebRequest request, CancellationToken token) {
    return System<TransferQueue>()
        .Add(std::move(request), [token] { return !token.IsCancelled(); })
        .WithCancellation(token);
}

void Send(WebRequest request, Callback<const WebResponse&> onAnswer, Callback<const std::string&> onFailure) {
    // The queue keeps its own copy of `onAnswer` to ask whether it still has an owner; the
    // original is moved on only afterwards.
    const auto sent = System<TransferQueue>().Add(std::move(request), [onAnswer] { return bool{onAnswer}; });
    CallBack(sent, std::move(onAnswer), std::move(onFailure)).Forget();
}

} // namespace Engine::Web
