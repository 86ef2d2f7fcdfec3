#include "system/Tasks/TimeServer.h"

#include <chrono>
#include <exception>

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
std::vector<std::string> TimeServer::servers;
int TimeServer::timeoutMs = 0;
std::function<double()> TimeServer::nowMs;

namespace {

// Seconds since a device-clock moment, measured as the runtime does.
double timeSecondsSince(double now, double then) { return engine::toInt32(now - then) / 1000.0; }

} // namespace

double TimeServer::now() {
    if (nowMs) return nowMs();
    using namespace std::chrono;
    return static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

void TimeServer::GetTime() {
    try {
        if (requestSended) return;
        const double t = now();
        if (dateTimeRequest && timeSecondsSince(t, *dateTimeRequest) < 10) {
            if (dateTimeRequestDone && timeSecondsSince(t, *dateTimeRequestDone) < 10 && ntpTime &&
                ntpTime->lastTime())
                engine::Bus::get().dispatchEventWith(Events::GLOBAL_TIME_RECEIVED, true, *ntpTime->lastTime());
            return;
        }
        dateTimeRequest = t;
        requestSended = true;
        if (!ntpTime) {
            ntpTime = std::make_shared<engine::NtpClient>();
            if (!servers.empty()) ntpTime->setServers(servers);
            if (timeoutMs > 0) ntpTime->setTimeout(timeoutMs);
            ntpTime->addEventListener(engine::NtpClient::TIME_RECEIVED, &ntpTime,
                                      [](engine::Event&) { handleNTPTime(); });
            // Every server failed: the next GetTime may ask again.
            ntpTime->addEventListener(engine::NtpClient::TIMEOUT, &ntpTime, [](engine::Event& e) {
                const auto* why = e.dataAs<std::string>();
                engine::Log::warning("TimeServer: no network time (" + (why ? *why : std::string("time-out")) + ")");
                requestSended = false;
            });
        }
        if (!ntpTime->requestTime()) engine::Log::warning("TimeServer: the time query did not start");
    } catch (const std::exception& e) {
        engine::Log::warning(std::string("TimeServer: ") + e.what());
    }
}

void TimeServer::handleNTPTime() {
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
    ntpTime = nullptr;
    dateTimeRequest.reset();
    dateTimeRequestDone.reset();
    servers.clear();
    timeoutMs = 0;
    nowMs = nullptr;
}
