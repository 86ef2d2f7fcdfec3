#pragma once
// An IPv4 or IPv6 socket address (a sockaddr_storage in bytes), without the
// system headers.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {

class SocketAddress {
public:
    SocketAddress() = default;
    SocketAddress(const void* sockaddr, size_t length);

    bool valid() const { return length_ > 0; }
    int family() const;
    uint16_t port() const;
    void setPort(uint16_t port);
    const void* data() const { return bytes_.data(); }
    void* data() { return bytes_.data(); }
    size_t length() const { return length_; }
    // "127.0.0.1:123", "[::1]:123".
    std::string toString() const;

    static SocketAddress loopback(uint16_t port);
    bool operator==(const SocketAddress& other) const;

private:
    alignas(8) std::array<uint8_t, 128> bytes_{};
    size_t length_ = 0;
};

} // namespace engine
