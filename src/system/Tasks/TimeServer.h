#pragma once
// The network date for daily tasks and expeditions, from time servers the
// player cannot set. GetTime starts a query, re-announces an answer younger
// than 10 s, or does nothing while a query runs; each answer is announced on
// the bus as GLOBAL_TIME_RECEIVED with the server's time in ms since 1970
// (a double). A query that timed out can be asked again.
#include <memory>
#include <optional>

namespace engine {
class NtpClient;
}

class TimeServer {
public:
    static bool requestSended;
    static std::shared_ptr<engine::NtpClient> ntpTime;
    static std::optional<double> dateTimeRequest;      // device clock, ms
    static std::optional<double> dateTimeRequestDone;  // device clock, ms


    // The client the queries go through, set up by whoever hands it (its
    // servers, its time-out); the first GetTime without one makes a client
    // of the kit's own servers.
    static void UseClient(std::shared_ptr<engine::NtpClient> client);
    static void GetTime();
    // Hands a finished query's outcome to the game (once a frame).
    static void Pump();
    // Forgets every query and answer (tests, a new run).
    static void reset();

private:
    static double now();
    static void handleNTPTime();
};
