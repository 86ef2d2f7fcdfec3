#pragma once
// The network date for daily tasks and expeditions, from time servers the
// player cannot set. GetTime starts a query, re-announces an answer younger
// than 10 s, or does nothing while a query runs; each answer is announced on
// the bus as GLOBAL_TIME_RECEIVED with the server's time in ms since 1970
// (a double). A query that timed out can be asked again.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class NtpClient;
}

class TimeServer {
public:
    static bool requestSended;
    static std::shared_ptr<engine::NtpClient> ntpTime;
    static std::optional<double> dateTimeRequest;      // device clock, ms
    static std::optional<double> dateTimeRequestDone;  // device clock, ms

    // The servers asked ("host" or "host:port"); empty: the kit's own list.
    static std::vector<std::string> servers;
    // Per-server time-out in ms; 0: the kit's default.
    static int timeoutMs;
    // The device clock in ms; unset: the system clock.
    static std::function<double()> nowMs;

    static void GetTime();
    // Hands a finished query's outcome to the game (once a frame).
    static void Pump();
    // Forgets every query and answer (tests, a new run).
    static void reset();

private:
    static double now();
    static void handleNTPTime();
};
