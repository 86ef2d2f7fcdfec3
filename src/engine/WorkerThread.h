#pragma once
// One background thread that runs jobs one after another in the order they
// were given. A job's future tells when it ran (and carries what it threw).
// The destructor lets the jobs already given run, then ends the thread.
// A thread that needs a setting of its own (the GPU worker's GL context) is
// given `first`, run on it before any job, and `last`, run on it after the
// last job as it ends.
// The thread starts once every member is made (in the constructor's body) and
// is joined before any goes (in the destructor's body): the order the members
// are declared in does not matter.
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

namespace engine {

class WorkerThread {
public:
    WorkerThread();
    WorkerThread(std::function<void()> first, std::function<void()> last);
    ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    std::shared_future<void> post(std::function<void()> job);
    // Jobs given and not yet finished.
    size_t waiting() const;

private:
    void run();
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    struct Job {
        std::function<void()> work;
        std::promise<void> done;
    };
    std::deque<Job> jobs_;
    size_t running_ = 0;
    bool stop_ = false;
    std::function<void()> first_, last_;
    std::thread thread_;
};

} // namespace engine
