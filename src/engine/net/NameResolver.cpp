/*
 * Turns a server entry into socket addresses in two steps: splitHostPort() separates the name from
 * the port by text alone, and resolve() hands the name to the system's look-up. No state is kept
 * between calls.
 */
#include "engine/net/NameResolver.h"

#include <netdb.h>
#include <sys/socket.h>

#include <algorithm>
#include <cctype>

namespace engine {

std::vector<SocketAddress> NameResolver::resolve(const std::string& host, uint16_t port, std::string* error) {
    std::vector<SocketAddress> out;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    // Without a socket type the look-up may list the same address once per type.
    hints.ai_socktype = SOCK_DGRAM;
    hints.ai_protocol = IPPROTO_UDP;
    addrinfo* list = nullptr;
    std::string service = std::to_string(port);
    int rc = getaddrinfo(host.c_str(), service.c_str(), &hints, &list);
    if (rc != 0) {
        if (error) *error = "cannot resolve '" + host + "': " + gai_strerror(rc);
        return out;
    }
    for (addrinfo* a = list; a; a = a->ai_next) {
        if (a->ai_family != AF_INET && a->ai_family != AF_INET6) continue;
        SocketAddress addr(a->ai_addr, a->ai_addrlen);
        if (std::find(out.begin(), out.end(), addr) == out.end()) out.push_back(addr);
    }
    freeaddrinfo(list);
    // The stable form keeps the system's order of preference within each family.
    std::stable_partition(out.begin(), out.end(), [](const SocketAddress& a) { return a.family() == AF_INET; });
    if (out.empty() && error) *error = "no address for '" + host + "'";
    return out;
}

// "[::1]:123" gives the host "::1" and the rest ":123", while a bare "::1" is taken whole as the
// host. `host` and `port` are written along the way, so `host` may have changed even when the
// result is false.
bool NameResolver::splitHostPort(const std::string& text, uint16_t defaultPort, std::string& host, uint16_t& port) {
    port = defaultPort;
    std::string rest;
    if (!text.empty() && text[0] == '[') {
        size_t close = text.find(']');
        if (close == std::string::npos) return false;
        host = text.substr(1, close - 1);
        rest = text.substr(close + 1);
        if (!rest.empty() && rest[0] != ':') return false;
    } else {
        size_t colon = text.find(':');
        // More than one colon: a bare IPv6 address without a port.
        if (colon != std::string::npos && text.find(':', colon + 1) == std::string::npos) {
            host = text.substr(0, colon);
            rest = text.substr(colon);
        } else {
            host = text;
        }
    }
    if (host.empty()) return false;
    if (rest.empty()) return true;
    std::string digits = rest.substr(1);
    // Five digits at most keep stoul from overflowing: "65536" passes here and fails the range
    // test below. A colon with nothing after it is refused.
    if (digits.empty() || digits.size() > 5 ||
        !std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c); }))
        return false;
    unsigned long p = std::stoul(digits);
    if (p == 0 || p > 65535) return false;
    port = static_cast<uint16_t>(p);
    return true;
}

} // namespace engine
