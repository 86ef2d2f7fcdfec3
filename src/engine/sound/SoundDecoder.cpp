/*
 * Decodes queued recordings one at a time on a single worker thread, started by the first add()
 * and again by an add() after stop(). The queue holds weak references, so waiting here keeps no
 * recording alive. lock_ guards the queue and the flags but is released during a decode, so add()
 * never waits for one.
 */
#include "engine/sound/SoundDecoder.h"

#include <SDL.h>

namespace engine {

SoundDecoder& SoundDecoder::get() {
    static SoundDecoder decoder;
    return decoder;
}

SoundDecoder::~SoundDecoder() { stop(); }

void SoundDecoder::add(const std::shared_ptr<Decodable>& data) {
    if (!data) return;
    std::lock_guard<std::mutex> lock(lock_);
    queue_.push_back(data);
    if (!worker_.joinable()) {
        stopping_ = false;
        worker_ = std::thread([this] { run(); });
    }
    wake_.notify_one();
}

// The caller holds lock_. Entries whose recording is gone or already decoded are dropped on the
// way; null means the queue is now empty.
std::shared_ptr<Decodable> SoundDecoder::take() {
    while (!queue_.empty()) {
        std::shared_ptr<Decodable> d = queue_.front().lock();
        queue_.pop_front();
        if (d && !d->decoded()) return d;
    }
    return nullptr;
}

void SoundDecoder::run() {
    std::unique_lock<std::mutex> lock(lock_);
    while (!stopping_) {
        if (held_) {
            wake_.wait(lock, [this] { return stopping_ || !held_; });
            continue;
        }
        std::shared_ptr<Decodable> d = take();
        if (!d) {
            wake_.wait(lock, [this] { return stopping_ || held_ || !queue_.empty(); });
            continue;
        }
        // Lets drain() find the recording that has left the queue but is still being decoded.
        current_ = d;
        lock.unlock();
        d->decodeNow();
        d.reset();
        lock.lock();
        current_.reset();
    }
    // A file the mixer could not read left its error text in this thread's
    // store; SDL frees that itself only for threads it made.
    lock.unlock();
    SDL_TLSCleanup();
}

// Works even while held, since it decodes on the calling thread; it returns once the queue is
// empty and the worker's current decode is done.
void SoundDecoder::drain() {
    for (;;) {
        std::shared_ptr<Decodable> d, busy;
        {
            std::lock_guard<std::mutex> lock(lock_);
            d = take();
            busy = current_;
        }
        // Decoding one the thread is at waits for the thread to finish it.
        if (busy) busy->decodeNow();
        if (!d) return;
        d->decodeNow();
    }
}

void SoundDecoder::setHeld(bool held) {
    {
        std::lock_guard<std::mutex> lock(lock_);
        held_ = held;
    }
    wake_.notify_all();
}

bool SoundDecoder::held() const {
    std::lock_guard<std::mutex> lock(lock_);
    return held_;
}

size_t SoundDecoder::queued() const {
    std::lock_guard<std::mutex> lock(lock_);
    return queue_.size();
}

void SoundDecoder::stop() {
    {
        std::lock_guard<std::mutex> lock(lock_);
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    // A thread cannot join itself, so a call from the worker only sets the flag.
    if (worker_.joinable() && worker_.get_id() != std::this_thread::get_id()) worker_.join();
}

} // namespace engine
