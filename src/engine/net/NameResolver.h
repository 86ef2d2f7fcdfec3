#pragma once
// Name resolution for UDP: a host name or a literal address to socket
// addresses. Blocking; the time client calls it from its own thread.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/net/SocketAddress.h"

namespace engine {

class NameResolver {
public:
    // IPv4 addresses first, then IPv6; empty on failure, with the reason in `error`.
    static std::vector<SocketAddress> resolve(const std::string& host, uint16_t port, std::string* error = nullptr);

    // Splits "host", "host:port", "[v6]" or "[v6]:port"; the port stays `defaultPort`
    // when none is given. False for an empty host or a bad port.
    static bool splitHostPort(const std::string& text, uint16_t defaultPort, std::string& host, uint16_t& port);
};

} // namespace engine
