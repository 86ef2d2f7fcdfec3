/*
 * Runs a time client against small UDP servers on the loopback address, so that answers, silence
 * and damaged packets can be produced at will. A Responder answers on its own thread while the
 * test thread pumps the client in run, which gathers the events into an Outcome. A test then
 * compares the times and failures it got, and sometimes the number of requests the server saw. The
 * last two tests need no socket: they check the conversion of time stamps and the splitting of
 * host and port.
 */
#include <gtest/gtest.h>


#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/Log.h"
#include "engine/net/NameResolver.h"
#include "engine/net/NtpClient.h"
#include "engine/net/UdpSocket.h"

using namespace engine;

namespace {

constexpr double kServerTime = 1781234567890.0;  // ms since 1970, in 2026

// A time server on 127.0.0.1 that answers each request with what `shape`
// makes of a correct reply (nothing when it returns an empty list).
class Responder {
public:
    using Shape = std::function<std::vector<std::vector<uint8_t>>(std::vector<uint8_t> good)>;
    // Port 0 lets the system choose a free port, which is read back for address(). The thread
    // starts last, once the socket is bound and the port is known.
    explicit Responder(Shape shape) : shape_(std::move(shape)) {
        EXPECT_TRUE(socket_.bind(SocketAddress::loopback(0))) << socket_.lastError();
        port_ = socket_.localAddress().port();
        thread_ = std::thread([this] { serve(); });
    }
    // The loop in serve sees stop_ after its current receive returns; the join keeps the socket
    // and shape_ alive until the thread has finished with them.
    ~Responder() {
        stop_ = true;
        thread_.join();
    }
    std::string address() const { return "127.0.0.1:" + std::to_string(port_); }
    int requests() const { return requests_; }

private:
    void serve() {
        std::vector<uint8_t> in;
        SocketAddress from;
        while (!stop_) {
            if (socket_.receive(in, 20, &from) != UdpSocket::Status::Ok) continue;
            ++requests_;
            if (in.size() < NtpClient::PACKET_SIZE) continue;
            std::vector<uint8_t> good(NtpClient::PACKET_SIZE, 0);
            // The byte holds two leap bits, three version bits and three mode bits: 32 + 4 = 36
            // leaves the leap bits at 0.
            good[0] = (4 << 3) | 4;  // version 4, server
            good[1] = 2;             // stratum
            for (int i = 0; i < 8; ++i) good[24 + i] = in[40 + i];  // origin = request's transmit
            uint64_t t = NtpClient::toNtp(kServerTime);
            // Filled from byte 47 down to 40, lowest byte first, which leaves the stamp in network
            // order.
            for (int i = 7; i >= 0; --i, t >>= 8) good[40 + i] = uint8_t(t & 0xff);
            for (auto& reply : shape_(good)) socket_.sendTo(from, reply.data(), reply.size());
        }
    }
    Shape shape_;
    UdpSocket socket_;
    uint16_t port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::thread thread_;
};

// A loopback port where nobody listens.
std::string closedPort() {
    UdpSocket s;
    s.bind(SocketAddress::loopback(0));
    return "127.0.0.1:" + std::to_string(s.localAddress().port());
}

struct Outcome {
    std::vector<double> times;
    std::vector<std::string> failures;
};

// Sends one query and pumps the client until it is no longer busy or the limit has passed, in
// which case both lists may be empty. The listeners write into the local Outcome by reference, so
// they are removed before it is returned; this also lets a test call run again on the same client
// without double entries.
Outcome run(NtpClient& client, int limitMs = 5000) {
    Outcome o;
    client.addEventListener(NtpClient::TIME_RECEIVED, &o, [&](Event& e) { o.times.push_back(*e.dataAs<double>()); });
    client.addEventListener(NtpClient::TIMEOUT, &o, [&](Event& e) { o.failures.push_back(*e.dataAs<std::string>()); });
    EXPECT_TRUE(client.requestTime());
    EXPECT_FALSE(client.requestTime()) << "one query at a time";
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    while (client.busy() && std::chrono::steady_clock::now() < end) {
        client.pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    client.removeListenersOf(&o);
    return o;
}

std::vector<std::vector<uint8_t>> asIs(std::vector<uint8_t> good) { return {good}; }
std::vector<std::vector<uint8_t>> silent(std::vector<uint8_t>) { return {}; }

class NtpClientTest : public ::testing::Test {
protected:
    void SetUp() override { Log::setMinLevel(LogLevel::Error); }
    void TearDown() override { Log::reset(); }
};

TEST_F(NtpClientTest, AnswerFromALoopbackServer) {
    Responder server(asIs);
    NtpClient client;
    client.setServers({server.address()});
    client.setTimeout(1000);
    Outcome o = run(client);
    ASSERT_EQ(o.times.size(), 1u);
    EXPECT_EQ(o.times[0], kServerTime);
    EXPECT_EQ(client.lastTime(), kServerTime);
    EXPECT_EQ(client.lastServer(), server.address());
    EXPECT_TRUE(o.failures.empty());
}

TEST_F(NtpClientTest, SilentServerTimesOut) {
    Responder server(silent);
    NtpClient client;
    client.setServers({server.address()});
    client.setTimeout(200);
    Outcome o = run(client);
    EXPECT_TRUE(o.times.empty());
    ASSERT_EQ(o.failures.size(), 1u);
    EXPECT_EQ(server.requests(), 1);
    EXPECT_FALSE(client.lastTime().has_value());
}

TEST_F(NtpClientTest, FallsThroughBadClosedAndSilentServers) {
    Responder quiet(silent);
    Responder good(asIs);
    NtpClient client;
    // No lookup here may leave the machine: the bad entry fails before any resolution.
    client.setServers({closedPort(), "[::1", quiet.address(), "localhost:" + good.address().substr(10)});
    client.setTimeout(200);
    Outcome o = run(client);
    ASSERT_EQ(o.times.size(), 1u);
    EXPECT_EQ(o.times[0], kServerTime);
    EXPECT_EQ(quiet.requests(), 1);
    EXPECT_EQ(client.lastServer().rfind("localhost:", 0), 0u);

    // Every server failing ends in one failure event; a later query starts again from the first.
    client.setServers({closedPort(), quiet.address()});
    o = run(client);
    EXPECT_TRUE(o.times.empty());
    EXPECT_EQ(o.failures.size(), 1u);
    // The count runs over both queries, one request in each.
    EXPECT_EQ(quiet.requests(), 2);
}

TEST_F(NtpClientTest, MalformedRepliesAreRejected) {
    struct Case {
        const char* name;
        std::function<void(std::vector<uint8_t>&)> spoil;
    };
    // Each entry spoils one property of a correct reply. For example, 3 << 6 sets both leap bits,
    // byte 31 is the last of the origin stamp in bytes 24 to 31, and 47 bytes is one short of a
    // full packet.
    const Case cases[] = {
        {"client mode", [](auto& p) { p[0] = (4 << 3) | 3; }},
        {"broadcast mode", [](auto& p) { p[0] = (4 << 3) | 5; }},
        {"version 7", [](auto& p) { p[0] = (7 << 3) | 4; }},
        {"version 0", [](auto& p) { p[0] = 4; }},
        {"unsynchronised", [](auto& p) { p[0] |= 3 << 6; }},
        {"kiss of death", [](auto& p) { p[1] = 0; }},
        {"zero transmit time", [](auto& p) { std::fill(p.begin() + 40, p.end(), 0); }},
        {"wrong origin", [](auto& p) { p[31] ^= 1; }},
        {"short packet", [](auto& p) { p.resize(47); }},
    };
    for (const Case& c : cases) {
        // A bad reply alone ends in failure ...
        Responder bad([&](std::vector<uint8_t> good) {
            c.spoil(good);
            return std::vector<std::vector<uint8_t>>{good};
        });
        NtpClient client;
        client.setServers({bad.address()});
        client.setTimeout(150);
        Outcome o = run(client);
        EXPECT_TRUE(o.times.empty()) << c.name;
        EXPECT_EQ(o.failures.size(), 1u) << c.name;

        // ... and before a good one it is skipped.
        Responder mixed([&](std::vector<uint8_t> good) {
            // Both packets answer the same request, the spoilt one first, so the client must go on
            // listening after rejecting a reply instead of giving up on the server.
            std::vector<uint8_t> spoilt = good;
            c.spoil(spoilt);
            return std::vector<std::vector<uint8_t>>{spoilt, good};
        });
        client.setServers({mixed.address()});
        o = run(client);
        ASSERT_EQ(o.times.size(), 1u) << c.name;
        EXPECT_EQ(o.times[0], kServerTime) << c.name;
    }
}

TEST(NtpStamps, ConvertAcrossEras) {
    // NTP counts seconds from 1900 in 32 bits. For the third value that is 2085978496 + 2208988800
    // = 4294967296, or 2^32, so the field wraps to 0 and must still be read back as 2036.
    for (double ms : {0.0, 1781234567890.0, 2085978496000.0 /* 2036-02-07, era 1 */, 2200000000123.0}) {
        EXPECT_EQ(NtpClient::fromNtp(NtpClient::toNtp(ms)), ms) << ms;
    }
    auto req = NtpClient::makeRequest(0x0123456789abcdefull);
    // 0x23 is version 4 (4 << 3 = 32) plus mode 3, a client. The stamp given goes into bytes 40 to
    // 47, highest byte first.
    EXPECT_EQ(req[0], 0x23);
    EXPECT_EQ(req[40], 0x01);
    EXPECT_EQ(req[47], 0xef);
}

TEST(HostPort, SplitsEntries) {
    struct Case { const char* text; bool ok; const char* host; uint16_t port; };
    // An entry with no port gets the 123 passed in below. A bare "::1" is all host despite its
    // colons; brackets are what allow a port after such an address. Ports 0 and 70000 lie outside
    // 1 to 65535.
    const Case cases[] = {
        {"pool.ntp.org", true, "pool.ntp.org", 123},
        {"127.0.0.1:5000", true, "127.0.0.1", 5000},
        {"[::1]:77", true, "::1", 77},
        {"::1", true, "::1", 123},
        {"host:0", false, "", 0},
        {"host:70000", false, "", 0},
        {"host:x", false, "", 0},
        {"", false, "", 0},
        {"[::1", false, "", 0},
    };
    for (const Case& c : cases) {
        std::string host;
        uint16_t port = 0;
        bool ok = NameResolver::splitHostPort(c.text, 123, host, port);
        EXPECT_EQ(ok, c.ok) << c.text;
        if (ok && c.ok) {
            EXPECT_EQ(host, c.host) << c.text;
            EXPECT_EQ(port, c.port) << c.text;
        }
    }
}

} // namespace
