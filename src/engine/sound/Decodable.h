#pragma once
// What the sound decoder's thread decodes: a recording whose samples come
// later. decodeNow may be called from any thread, and from two at once (the
// decoder's and a first use); a second call waits for the first and returns.
namespace engine {

class Decodable {
public:
    // True once the samples are in memory.
    virtual bool decoded() const = 0;
    // Decodes now; nothing when decoded already.
    virtual void decodeNow() = 0;

protected:
    Decodable() = default;
    ~Decodable() = default;
};

} // namespace engine
