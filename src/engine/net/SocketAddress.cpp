/*
 * Stores a system socket address as raw bytes and reads its fields by viewing them as the
 * structure that fits the family. family() decides which view is allowed, so the other methods ask
 * it before they touch a field.
 */
#include "engine/net/SocketAddress.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstring>

namespace engine {

// A null, empty or oversized input copies nothing and leaves the length at its initial value.
SocketAddress::SocketAddress(const void* sockaddr, size_t length) {
    if (!sockaddr || length == 0 || length > bytes_.size()) return;
    std::memcpy(bytes_.data(), sockaddr, length);
    length_ = length;
}

int SocketAddress::family() const {
    if (!valid()) return AF_UNSPEC;
    return reinterpret_cast<const sockaddr*>(bytes_.data())->sa_family;
}

// The port is stored in network byte order: 123 lies there as the bytes 0 and 123. Families other
// than the two IP ones give 0.
uint16_t SocketAddress::port() const {
    if (family() == AF_INET) return ntohs(reinterpret_cast<const sockaddr_in*>(bytes_.data())->sin_port);
    if (family() == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6*>(bytes_.data())->sin6_port);
    return 0;
}

// Does nothing unless the address is IPv4 or IPv6.
void SocketAddress::setPort(uint16_t port) {
    if (family() == AF_INET) reinterpret_cast<sockaddr_in*>(bytes_.data())->sin_port = htons(port);
    if (family() == AF_INET6) reinterpret_cast<sockaddr_in6*>(bytes_.data())->sin6_port = htons(port);
}

// The brackets keep an IPv6 address apart from its port, as in "[::1]:123", the form
// NameResolver::splitHostPort() reads.
std::string SocketAddress::toString() const {
    char text[INET6_ADDRSTRLEN] = {};
    if (family() == AF_INET) {
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(bytes_.data())->sin_addr, text, sizeof text);
        return std::string(text) + ":" + std::to_string(port());
    }
    if (family() == AF_INET6) {
        inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(bytes_.data())->sin6_addr, text, sizeof text);
        return "[" + std::string(text) + "]:" + std::to_string(port());
    }
    return "(none)";
}

SocketAddress SocketAddress::loopback(uint16_t port) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    // INADDR_LOOPBACK is in host order, hence the conversion.
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return SocketAddress(&a, sizeof a);
}

// Compares family, port and IP address instead of raw bytes, so padding and the IPv6 flow and
// scope fields do not count. NameResolver::resolve() drops duplicates by this rule.
bool SocketAddress::operator==(const SocketAddress& other) const {
    if (family() != other.family() || port() != other.port()) return false;
    if (family() == AF_INET)
        return reinterpret_cast<const sockaddr_in*>(bytes_.data())->sin_addr.s_addr ==
               reinterpret_cast<const sockaddr_in*>(other.bytes_.data())->sin_addr.s_addr;
    if (family() == AF_INET6)
        return std::memcmp(&reinterpret_cast<const sockaddr_in6*>(bytes_.data())->sin6_addr,
                           &reinterpret_cast<const sockaddr_in6*>(other.bytes_.data())->sin6_addr, 16) == 0;
    // Reached for non-IP families: two empty addresses are equal.
    return !valid() && !other.valid();
}

} // namespace engine
