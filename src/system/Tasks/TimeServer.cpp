/*
 * Asks a network time client for the date and passes the answer to the bus, with all state held in
 * statics. GetTime starts a query and Pump drives the client, whose events end the query in
 * handleNTPTime or in the time-out listener. The device clock only spaces out the queries; the
 * date announced is the client's.
 */
#include "system/Tasks/TimeServer.h"

#include <exception>
#include <string>

#include "engine/Clock.h"
#include "engine/Convert.h"
#include "engine/Log.h"
#include "engine/events/Bus.h"
#include "engine/events/Event.h"
#include "engine/net/NtpClient.h"
#include "system/Events.h"

bool TimeServer::requestSended = false;
std::shared_ptr<engine::NtpClient> TimeServer::ntpTime;
std::optional<double> TimeServer::dateTimeRequest;
std::optional<double> TimeServer::dateTimeRequestDone;

namespace {

// Seconds since a device-clock moment, measured as the runtime does.
double timeSecondsSince(double now, double then) { return engine::toInt32(now - then) / 1000.0; }

} // namespace

// The device clock (the engine's wall clock).
double TimeServer::now() { return engine::Clock::nowMs(); }

void TimeServer::UseClient(std::shared_ptr<engine::NtpClient> client) {
    ntpTime = std::move(client);
    if (!ntpTime) return;
    // The address of the static pointer serves as the listeners' owner, since there is no object
    // to name.
    ntpTime->addEventListener(engine::NtpClient::TIME_RECEIVED, &ntpTime, [](engine::Event&) { handleNTPTime(); });
    // Every server failed: the next GetTime may ask again.
    ntpTime->addEventListener(engine::NtpClient::TIMEOUT, &ntpTime, [](engine::Event& e) {
        const auto* why = e.dataAs<std::string>();
        engine::Log::warning("TimeServer: no network time (" + (why ? *why : std::string("time-out")) + ")");
        requestSended = false;
    });
}

void TimeServer::GetTime() {
    try {
        if (requestSended) return;
        const double t = now();
        // A query at 0 s answered at 2 s is announced again for a call at 5 s, and a call at 11 s
        // asks anew. After a time-out the wait still applies: until 10 s have passed since asking,
        // a call does nothing.
        if (dateTimeRequest && timeSecondsSince(t, *dateTimeRequest) < 10) {
            if (dateTimeRequestDone && timeSecondsSince(t, *dateTimeRequestDone) < 10 && ntpTime &&
                ntpTime->lastTime())
                engine::Bus::get().dispatchEventWith(Events::GLOBAL_TIME_RECEIVED, true, *ntpTime->lastTime());
            return;
        }
        dateTimeRequest = t;
        requestSended = true;
        if (!ntpTime) UseClient(std::make_shared<engine::NtpClient>());
        if (!ntpTime->requestTime()) engine::Log::warning("TimeServer: the time query did not start");
    } catch (const std::exception& e) {
        engine::Log::warning(std::string("TimeServer: ") + e.what());
    }
}

void TimeServer::handleNTPTime() {
    // The announcement goes out while requestSended is still set, so a listener that calls GetTime
    // returns at once instead of starting another query.
    if (ntpTime && ntpTime->lastTime())
        engine::Bus::get().dispatchEventWith(Events::GLOBAL_TIME_RECEIVED, true, *ntpTime->lastTime());
    dateTimeRequestDone = now();
    requestSended = false;
}

void TimeServer::Pump() {
    if (ntpTime) ntpTime->pump();
}

void TimeServer::reset() {
    requestSended = false;
    // This also drops a client given through UseClient; it has to be handed over again, or GetTime
    // makes a default one.
    ntpTime = nullptr;
    dateTimeRequest.reset();
    dateTimeRequestDone.reset();
}
