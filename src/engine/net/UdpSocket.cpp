/*
 * Wraps one POSIX datagram descriptor and turns failures into a false result or a Status, with the
 * message kept in error_. bind, connect and sendTo open the socket on demand in the family of the
 * address, while send and receive need one that is already open. receive polls first and then
 * reads without blocking.
 */
#include "engine/net/UdpSocket.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

UdpSocket::~UdpSocket() { close(); }

// Reads errno, so it has to run right after the failed call. It returns false so that a caller can
// record the error and leave in one statement.
bool UdpSocket::fail(const char* what) {
    error_ = std::string(what) + ": " + std::strerror(errno);
    return false;
}

bool UdpSocket::open(int family) {
    close();
    fd_ = ::socket(family, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_UDP);
    if (fd_ < 0) return fail("socket");
    return true;
}

// fd_ goes back to -1, so closing twice, as when the destructor follows an explicit close, does
// nothing the second time.
void UdpSocket::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

bool UdpSocket::bind(const SocketAddress& address) {
    if (fd_ < 0 && !open(address.family())) return false;
    if (::bind(fd_, static_cast<const sockaddr*>(address.data()), static_cast<socklen_t>(address.length())) != 0)
        return fail("bind");
    return true;
}

// After a bind to port 0 this tells which port the system chose. A closed socket or a failed query
// gives an address whose valid() is false.
SocketAddress UdpSocket::localAddress() const {
    sockaddr_storage s{};
    socklen_t len = sizeof s;
    if (fd_ < 0 || ::getsockname(fd_, reinterpret_cast<sockaddr*>(&s), &len) != 0) return {};
    return SocketAddress(&s, len);
}

bool UdpSocket::connect(const SocketAddress& address) {
    if (fd_ < 0 && !open(address.family())) return false;
    if (::connect(fd_, static_cast<const sockaddr*>(address.data()), static_cast<socklen_t>(address.length())) != 0)
        return fail("connect");
    return true;
}

bool UdpSocket::send(const uint8_t* data, size_t size) {
    if (fd_ < 0) return fail("send on a closed socket");
    ssize_t n = ::send(fd_, data, size, MSG_NOSIGNAL);
    if (n < 0 || static_cast<size_t>(n) != size) return fail("send");
    return true;
}

bool UdpSocket::sendTo(const SocketAddress& to, const uint8_t* data, size_t size) {
    if (fd_ < 0 && !open(to.family())) return false;
    ssize_t n = ::sendto(fd_, data, size, MSG_NOSIGNAL, static_cast<const sockaddr*>(to.data()),
                         static_cast<socklen_t>(to.length()));
    if (n < 0 || static_cast<size_t>(n) != size) return fail("sendto");
    return true;
}

UdpSocket::Status UdpSocket::receive(std::vector<uint8_t>& out, int timeoutMs, SocketAddress* from) {
    out.clear();
    if (fd_ < 0) {
        error_ = "receive on a closed socket";
        return Status::Error;
    }
    pollfd p{fd_, POLLIN, 0};
    int rc;
    do {
        // poll takes a negative timeout as a wait without end, so here it becomes 0, a mere look.
        rc = ::poll(&p, 1, timeoutMs < 0 ? 0 : timeoutMs);
    } while (rc < 0 && errno == EINTR);
    if (rc == 0) return Status::Timeout;
    if (rc < 0) return fail("poll"), Status::Error;
    uint8_t buffer[2048];
    sockaddr_storage s{};
    socklen_t len = sizeof s;
    // Readiness is no promise: the system may drop a datagram with a bad checksum after poll has
    // reported it. MSG_DONTWAIT turns that case into Timeout instead of a block.
    ssize_t n = ::recvfrom(fd_, buffer, sizeof buffer, MSG_DONTWAIT, reinterpret_cast<sockaddr*>(&s), &len);
    if (n < 0) {
        if (errno == ECONNREFUSED) {
            error_ = "connection refused";
            return Status::Refused;
        }
        if (errno == EAGAIN || errno == EWOULDBLOCK) return Status::Timeout;
        return fail("recvfrom"), Status::Error;
    }
    // UDP allows a datagram without payload: n is then 0 and the result is Ok with out empty.
    out.assign(buffer, buffer + n);
    if (from) *from = SocketAddress(&s, len);
    return Status::Ok;
}

} // namespace engine
