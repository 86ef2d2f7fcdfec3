#pragma once
// A UDP socket (POSIX): bind, connect, send and a receive that waits at most a
// given time.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/net/SocketAddress.h"

namespace engine {

class UdpSocket {
public:
    enum class Status { Ok, Timeout, Refused, Error };

    UdpSocket() = default;
    ~UdpSocket();
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;

    // Opens a socket of the family (AF_INET or AF_INET6).
    bool open(int family);
    void close();
    bool isOpen() const { return fd_ >= 0; }

    bool bind(const SocketAddress& address);
    SocketAddress localAddress() const;
    // Fixes the peer: send() goes there, receive() hears only it, and an ICMP
    // "port unreachable" comes back as Status::Refused.
    bool connect(const SocketAddress& address);

    bool send(const uint8_t* data, size_t size);
    bool sendTo(const SocketAddress& to, const uint8_t* data, size_t size);
    // Waits up to `timeoutMs` for one datagram.
    Status receive(std::vector<uint8_t>& out, int timeoutMs, SocketAddress* from = nullptr);

    const std::string& lastError() const { return error_; }

private:
    bool fail(const char* what);
    int fd_ = -1;
    std::string error_;
};

} // namespace engine
