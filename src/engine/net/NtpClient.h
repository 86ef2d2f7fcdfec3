#pragma once
// The network-time kit: asks the servers of its list, one after another, for
// the time over UDP (NTP, port 123 unless a server says "host:port"), each with
// its own time-out. The exchange runs on a worker thread; its outcome is sent
// from pump() on the game thread: "ntpTimeReceived" (data: double, the server's
// transmit time in ms since 1970) or "ntpTimeout" (data: std::string, the
// reason) once the last server has failed.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/events/EventDispatcher.h"

namespace engine {

class NtpClient : public EventDispatcher {
public:
    static constexpr const char* TIME_RECEIVED = "ntpTimeReceived";
    static constexpr const char* TIMEOUT = "ntpTimeout";
    static constexpr uint16_t DEFAULT_PORT = 123;
    static constexpr int DEFAULT_TIMEOUT_MS = 3000;
    static constexpr size_t PACKET_SIZE = 48;

    // The public pool servers asked when no list is set.
    static const std::vector<std::string>& defaultServers();

    NtpClient();
    ~NtpClient() override;

    void setServers(std::vector<std::string> servers) { servers_ = std::move(servers); }
    const std::vector<std::string>& servers() const { return servers_; }
    void setPort(uint16_t port) { port_ = port; }
    uint16_t port() const { return port_; }
    // Per server: from sending the request to giving up on it.
    void setTimeout(int ms) { timeoutMs_ = ms < 1 ? 1 : ms; }
    int timeout() const { return timeoutMs_; }

    // Starts a query from the first server of the list. False (and nothing
    // starts) while one is running.
    bool requestTime();
    bool busy() const;
    // The last answer in ms since 1970 (empty before the first one).
    std::optional<double> lastTime() const { return lastTime_; }
    const std::string& lastServer() const { return lastServer_; }

    // Sends the outcome of a finished query (game thread, once per frame).
    void pump();

    // The request packet, carrying `transmit` (NTP time stamp) as its own transmit time.
    static std::array<uint8_t, PACKET_SIZE> makeRequest(uint64_t transmit);
    // The server's transmit time in ms since 1970, or empty when the reply is
    // short, not from a server (mode 4), of an unknown version, unsynchronised,
    // a kiss-of-death, has no transmit time, or does not answer `origin`.
    static std::optional<double> parseReply(const uint8_t* data, size_t size, uint64_t origin,
                                            std::string* why = nullptr);
    // NTP time stamps (seconds since 1900 in 32.32 fixed point) and ms since 1970.
    static uint64_t toNtp(double msSince1970);
    static double fromNtp(uint64_t stamp);

private:
    struct Query;
    std::vector<std::string> servers_;
    uint16_t port_ = DEFAULT_PORT;
    int timeoutMs_ = DEFAULT_TIMEOUT_MS;
    std::shared_ptr<Query> query_;
    std::optional<double> lastTime_;
    std::string lastServer_;
};

} // namespace engine
