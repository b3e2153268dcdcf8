/*
 * Runs jobs on threads of their own and calls their follow-ups from the frame loop. `Start` queues
 * a future with its callback, and `ReportEnded` takes finished jobs off the front in the input
 * phase. A slow job therefore holds back the callbacks of quicker ones started after it.
 */
#include "engine/async/Worker.h"

#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/Runtime.h"

#include <deque>

namespace Engine {
namespace {

class Jobs : public Object {
public:
    void Start(std::function<void()> job, std::function<void()> then) {
        _jobs.push_back({std::async(std::launch::async, std::move(job)), std::move(then)});
    }

protected:
    void OnMade() override {
        FrameLoop::On(Phase::Input).Subscribe(this, &Jobs::ReportEnded);
        Runtime::Get().OnSettle.Subscribe(this, &Jobs::WaitForAll);
    }

    void OnExpire() override { WaitForAll(); }

private:
    struct Job {
        std::future<void> running;
        std::function<void()> then;

        bool HasEnded() const { return running.wait_for(std::chrono::seconds{0}) == std::future_status::ready; }
    };

    // Only waits: the jobs stay queued and their callbacks are not called here.
    void WaitForAll() {
        for (const Job& job : _jobs)
            job.running.wait();
    }

    void ReportEnded() {
        // A job started from here waits for the next frame however quick it is, so that runs repeat.
        for (std::size_t left = _jobs.size(); left > 0 && _jobs.front().HasEnded(); --left) {
            // Taken out and popped before the call, because `then` may start a job and so change
            // the queue. The future is never asked for its result, so `then` runs even if the job
            // threw.
            const auto then = std::move(_jobs.front().then);
            _jobs.pop_front();
            then();
        }
    }

    std::deque<Job> _jobs;
};

} // namespace

void Detail::StartJob(std::function<void()> job, std::function<void()> then) {
    System<Jobs>().Start(std::move(job), std::move(then));
}

} // namespace Engine
