/*
 * Runs posted jobs one at a time on a single thread, in the order they were posted. post() queues
 * a task and wakes the thread, run() takes it out under the mutex, and the destructor lets the
 * queue run empty before it joins.
 */
#include "engine/app/WorkerThread.h"

#include <utility>

namespace engine {

// run() may start before the constructor returns, so the members it uses must be declared ahead of
// thread_.
WorkerThread::WorkerThread() : thread_([this] { run(); }) {}

WorkerThread::~WorkerThread() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

std::shared_future<void> WorkerThread::post(std::function<void()> job) {
    std::packaged_task<void()> task(std::move(job));
    std::shared_future<void> done = task.get_future().share();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        jobs_.push_back(std::move(task));
    }
    wake_.notify_one();
    return done;
}

size_t WorkerThread::waiting() const {
    std::lock_guard<std::mutex> lock(mutex_);
    // The job being run has left the queue but still counts as waiting.
    return jobs_.size() + running_;
}

void WorkerThread::run() {
    for (;;) {
        std::packaged_task<void()> task;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
            if (jobs_.empty()) return; // stopping, and every job given has run
            task = std::move(jobs_.front());
            jobs_.pop_front();
            running_ = 1;
        }
        // Called without the lock, so a job may itself call post().
        task(); // an exception is kept in the job's future
        std::lock_guard<std::mutex> lock(mutex_);
        running_ = 0;
    }
}

} // namespace engine
