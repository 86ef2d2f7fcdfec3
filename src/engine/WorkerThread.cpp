#include "engine/WorkerThread.h"

#include <SDL.h>

#include <exception>
#include <utility>

namespace engine {

WorkerThread::WorkerThread() : WorkerThread(nullptr, nullptr) {}

WorkerThread::WorkerThread(std::function<void()> first, std::function<void()> last)
    : first_(std::move(first)), last_(std::move(last)) {
    // Started here, not among the members: what the thread reads is all made.
    thread_ = std::thread([this] { run(); });
}

WorkerThread::~WorkerThread() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

std::shared_future<void> WorkerThread::post(std::function<void()> job) {
    Job entry{std::move(job), {}};
    std::shared_future<void> done = entry.done.get_future().share();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        jobs_.push_back(std::move(entry));
    }
    wake_.notify_one();
    return done;
}

size_t WorkerThread::waiting() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return jobs_.size() + running_;
}

void WorkerThread::run() {
    if (first_) first_();
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
            if (jobs_.empty()) break; // stopping, and every job given has run
            job = std::move(jobs_.front());
            jobs_.pop_front();
            running_ = 1;
        }
        std::exception_ptr fault;
        try {
            if (job.work) job.work();
        } catch (...) {
            fault = std::current_exception(); // kept in the job's future
        }
        {
            // Count the job as finished before its future says so, so that a
            // caller woken by the future never sees it still waiting.
            std::lock_guard<std::mutex> lock(mutex_);
            running_ = 0;
        }
        if (fault) job.done.set_exception(fault);
        else job.done.set_value();
    }
    if (last_) last_();
    // What SDL keeps for this thread (an error text a job left among it): SDL
    // frees it itself only for threads it made.
    SDL_TLSCleanup();
}

} // namespace engine
