/*
 * Asks time servers over UDP on a worker thread and reports the outcome on the game thread.
 * requestTime() copies the settings into a Query shared by both threads; run() walks the servers
 * and ask() performs one exchange with one address. The worker sets `finished` after storing the
 * result, and pump() looks at that flag, joins the worker and only then reads the result, logs the
 * notes and sends the event.
 */
#include "engine/net/NtpClient.h"

#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <mutex>
#include <random>
#include <thread>

#include "engine/Clock.h"
#include "engine/Convert.h"
#include "engine/Log.h"
#include "engine/net/NameResolver.h"
#include "engine/net/UdpSocket.h"

namespace engine {

namespace {
constexpr double kNtpEpochOffsetS = 2208988800.0;  // 1900-01-01 to 1970-01-01
constexpr double kTwo32 = 4294967296.0;

// NTP stamps are big-endian: the first four bytes are whole seconds, the last four the fraction.
uint64_t readStamp(const uint8_t* p) {
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v = (v << 8) | p[i];
    return v;
}
void writeStamp(uint8_t* p, uint64_t v) {
    for (int i = 7; i >= 0; --i) {
        p[i] = static_cast<uint8_t>(v & 0xff);
        v >>= 8;
    }
}
} // namespace

// The settings are filled in before the worker starts and are not changed afterwards. The worker
// writes the result and notes under `lock`; the two atomics are the only fields that both threads
// use while it runs.
struct NtpClient::Query {
    std::vector<std::string> servers;
    uint16_t port = DEFAULT_PORT;
    int timeoutMs = DEFAULT_TIMEOUT_MS;
    std::atomic<bool> cancelled{false};
    std::atomic<bool> finished{false};
    std::mutex lock;
    std::optional<double> time;
    std::string server;
    std::string failure;
    // Told on the game thread by pump(): log sinks belong to the game thread.
    std::vector<std::pair<LogLevel, std::string>> notes;
    std::thread worker;

    void note(LogLevel level, std::string text) {
        std::lock_guard<std::mutex> g(lock);
        notes.emplace_back(level, std::move(text));
    }

    void run();
    std::optional<double> ask(const SocketAddress& address, std::string& why);
};

// One request and the wait for its answer. An empty result leaves the reason in `why`.
std::optional<double> NtpClient::Query::ask(const SocketAddress& address, std::string& why) {
    UdpSocket socket;
    // A connected UDP socket takes datagrams from that peer alone and can report a refused port.
    if (!socket.open(address.family()) || !socket.connect(address)) {
        why = socket.lastError();
        return std::nullopt;
    }
    // The request's own transmit time (with random low bits) is the nonce the
    // reply must echo as its origin.
    static thread_local std::mt19937 noise{std::random_device{}()};
    // The 24 random bits cover 2^24 / 2^32 of a second, so the stamp is off by less than 4 ms
    // while each request gets a value that is hard to guess.
    uint64_t origin = (toNtp(Clock::nowMs()) & ~0xffffffull) | (noise() & 0xffffffu);
    auto request = makeRequest(origin);
    if (!socket.send(request.data(), request.size())) {
        why = socket.lastError();
        return std::nullopt;
    }
    // Fixed once on the steady clock, so neither rejected replies nor a change of the system time
    // can lengthen the wait.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    std::vector<uint8_t> reply;
    while (!cancelled) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            why = "no answer within " + std::to_string(timeoutMs) + " ms";
            return std::nullopt;
        }
        // Short slices, so that a cancelled query ends quickly.
        int slice = static_cast<int>(std::min<long long>(left.count(), 100));
        // `continue` inside the switch goes on with the while loop, which checks the cancel flag
        // and the deadline again.
        switch (socket.receive(reply, slice)) {
        case UdpSocket::Status::Timeout:
            continue;
        case UdpSocket::Status::Refused:
        case UdpSocket::Status::Error:
            why = socket.lastError();
            return std::nullopt;
        case UdpSocket::Status::Ok: {
            std::string bad;
            if (auto t = parseReply(reply.data(), reply.size(), origin, &bad)) return t;
            note(LogLevel::Warning, "time: rejected a reply from " + address.toString() + ": " + bad);
            continue;  // a forged or broken reply does not end the wait
        }
        }
    }
    why = "cancelled";
    return std::nullopt;
}

// The worker's body: each server in turn, and each of its addresses, until one answers. `why` is
// overwritten per address, so a failed server is reported with the reason of its last one.
void NtpClient::Query::run() {
    std::string reasons;
    for (const std::string& entry : servers) {
        if (cancelled) break;
        std::string host, why;
        uint16_t p = port;
        if (!NameResolver::splitHostPort(entry, port, host, p)) {
            why = "bad server entry";
        } else {
            auto addresses = NameResolver::resolve(host, p, &why);
            for (const SocketAddress& a : addresses) {
                if (cancelled) break;
                if (auto t = ask(a, why)) {
                    std::lock_guard<std::mutex> g(lock);
                    time = t;
                    server = entry;
                    // Set after the result, since pump() takes a set flag to mean that the outcome
                    // is complete.
                    finished = true;
                    return;
                }
            }
        }
        note(LogLevel::Info, "time: server '" + entry + "' failed: " + why);
        reasons += (reasons.empty() ? "" : "; ") + entry + ": " + why;
    }
    std::lock_guard<std::mutex> g(lock);
    failure = servers.empty() ? "no time servers" : reasons;
    finished = true;
}

const std::vector<std::string>& NtpClient::defaultServers() {
    static const std::vector<std::string> list{"0.pool.ntp.org", "1.pool.ntp.org", "2.pool.ntp.org",
                                               "3.pool.ntp.org", "pool.ntp.org"};
    return list;
}

NtpClient::NtpClient() : servers_(defaultServers()) {}

// Waits up to 30 times 10 ms. The thread must be joined or detached here, because destroying a
// joinable std::thread ends the program.
NtpClient::~NtpClient() {
    if (!query_) return;
    query_->cancelled = true;
    // The exchange notices the cancel within a tenth of a second; only a name
    // look-up cannot be interrupted. The worker holds its own share of the
    // query, so it may finish on its own after a short wait.
    for (int i = 0; i < 30 && !query_->finished; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (query_->finished) query_->worker.join();
    else query_->worker.detach();
}

bool NtpClient::busy() const { return query_ != nullptr; }

// The lambda holds its own share of the query, which keeps it alive if the client goes first.
// Setters called after this affect only the next query.
bool NtpClient::requestTime() {
    if (query_) return false;
    auto q = std::make_shared<Query>();
    q->servers = servers_;
    q->port = port_;
    q->timeoutMs = timeoutMs_;
    q->worker = std::thread([q] { q->run(); });
    query_ = q;
    return true;
}

void NtpClient::pump() {
    if (!query_ || !query_->finished) return;
    // The client is made idle before any event goes out, so a listener may call requestTime() at
    // once.
    std::shared_ptr<Query> q = std::move(query_);
    query_.reset();
    // `finished` is set shortly before the thread ends. After the join the worker is gone, so the
    // fields below are read without the lock.
    if (q->worker.joinable()) q->worker.join();
    for (auto& [level, text] : q->notes) Log::write(level, text);
    if (q->time) {
        lastTime_ = q->time;
        lastServer_ = q->server;
        dispatchEventWith(TIME_RECEIVED, false, *q->time);
    } else {
        Log::warning("time: no server answered (" + q->failure + ")");
        dispatchEventWith(TIMEOUT, false, q->failure);
    }
}

// The first byte is 4 * 8 + 3 = 35 and the stamp fills bytes 40 to 47; everything else stays zero.
std::array<uint8_t, NtpClient::PACKET_SIZE> NtpClient::makeRequest(uint64_t transmit) {
    std::array<uint8_t, PACKET_SIZE> p{};
    p[0] = (0 << 6) | (4 << 3) | 3;  // no leap warning, version 4, client
    writeStamp(p.data() + 40, transmit);
    return p;
}

// The checks run from the packet's size to its content, so no field is read beyond the data. A
// first byte of 0x24 splits into leap 0, version 4, mode 4.
std::optional<double> NtpClient::parseReply(const uint8_t* data, size_t size, uint64_t origin, std::string* why) {
    auto reject = [&](const char* reason) -> std::optional<double> {
        if (why) *why = reason;
        return std::nullopt;
    };
    if (!data || size < PACKET_SIZE) return reject("short packet");
    int leap = data[0] >> 6, version = (data[0] >> 3) & 7, mode = data[0] & 7;
    if (mode != 4) return reject("not a server reply (mode)");
    if (version < 3 || version > 4) return reject("unknown version");
    if (leap == 3) return reject("server clock not synchronised");
    if (data[1] == 0 || data[1] > 15) return reject("kiss-of-death or bad stratum");
    // A server copies the request's transmit stamp into bytes 24 to 31, which ties the reply to
    // this very request.
    if (readStamp(data + 24) != origin) return reject("origin time does not match the request");
    uint64_t transmit = readStamp(data + 40);
    if (transmit == 0) return reject("no transmit time");
    return fromNtp(transmit);
}

// 1500 ms becomes 2208988801.5 s: the upper half holds 2208988801 and the lower half 0x80000000.
uint64_t NtpClient::toNtp(double msSince1970) {
    double s = msSince1970 / 1000.0 + kNtpEpochOffsetS;
    double whole = std::floor(s);
    uint64_t secs = toUint32(whole);  // wraps into the current era
    uint64_t frac = static_cast<uint64_t>(std::floor((s - whole) * kTwo32)) & 0xffffffffull;
    return (secs << 32) | frac;
}

// Undoes toNtp(), down to whole milliseconds. With the era rule below, stamps are read as times
// from 1968 to 2104.
double NtpClient::fromNtp(uint64_t stamp) {
    double secs = static_cast<double>(stamp >> 32);
    // Era 1 starts in 2036: a stamp below 2^31 s comes from it.
    if (secs < 2147483648.0) secs += kTwo32;
    double frac = static_cast<double>(stamp & 0xffffffffull) / kTwo32;
    return std::floor(((secs - kNtpEpochOffsetS) + frac) * 1000.0);
}

} // namespace engine
