#pragma once
// Decodes deferred recordings on a thread of its own, in the order they were
// added, so that the start-up never waits for them. A recording asked for
// before its turn decodes at once on the asking thread (SoundData::decodeNow);
// the decoder then skips it. Recordings are held weakly: one dropped before
// its turn is never decoded. While held (during the start-up, so that the
// title comes first) the thread waits; drain() and first uses still decode.
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/sound/Decodable.h"

namespace engine {

class SoundDecoder {
public:
    static SoundDecoder& get();

    // Queues a recording; starts the thread when it is not running.
    void add(const std::shared_ptr<Decodable>& data);
    // Decodes everything queued on the calling thread, waits for the one the
    // thread is at, and returns (tests, tools).
    void drain();
    // Recordings still waiting for their turn.
    size_t queued() const;
    // Stops the thread after the recording it is at; the queue is dropped.
    void stop();
    // Holds the thread after the recording it is at, or lets it go on.
    void setHeld(bool held);
    bool held() const;

private:
    SoundDecoder() = default;
    ~SoundDecoder();
    void run();
    std::shared_ptr<Decodable> take();

    mutable std::mutex lock_;
    std::condition_variable wake_;
    std::deque<std::weak_ptr<Decodable>> queue_;
    std::shared_ptr<Decodable> current_;  // the one the thread is decoding
    std::thread worker_;
    bool stopping_ = false;
    bool held_ = false;
};

} // namespace engine
