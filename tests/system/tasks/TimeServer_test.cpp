// The network date: a query to a time server on 127.0.0.1, the 10-second
// re-announcement, no second query while one runs, and a new query after
// every server failed. Never reaches a public server.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/Clock.h"
#include "engine/events/Bus.h"
#include "engine/events/Event.h"
#include "engine/net/NtpClient.h"
#include "engine/net/UdpSocket.h"
#include "system/Events.h"
#include "system/Tasks/TimeServer.h"

namespace {

using engine::NtpClient;
using engine::SocketAddress;
using engine::UdpSocket;

constexpr double kAnswer = 1781234567890.0;

// A time server on the loopback address that answers every request correctly.
class LocalTimeServer {
public:
    LocalTimeServer() {
        EXPECT_TRUE(socket_.bind(SocketAddress::loopback(0)));
        port_ = socket_.localAddress().port();
        thread_ = std::thread([this] {
            std::vector<uint8_t> in;
            SocketAddress from;
            while (!stop_) {
                if (socket_.receive(in, 20, &from) != UdpSocket::Status::Ok) continue;
                ++requests_;
                if (in.size() < NtpClient::PACKET_SIZE) continue;
                std::vector<uint8_t> out(NtpClient::PACKET_SIZE, 0);
                out[0] = (4 << 3) | 4;
                out[1] = 2;
                for (int i = 0; i < 8; ++i) out[24 + i] = in[40 + i];
                uint64_t t = NtpClient::toNtp(kAnswer);
                for (int i = 7; i >= 0; --i, t >>= 8) out[40 + i] = uint8_t(t & 0xff);
                socket_.sendTo(from, out.data(), out.size());
            }
        });
    }
    ~LocalTimeServer() {
        stop_ = true;
        thread_.join();
    }
    std::string address() const { return "127.0.0.1:" + std::to_string(port_); }
    int requests() const { return requests_; }

private:
    UdpSocket socket_;
    uint16_t port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::thread thread_;
};

class TimeServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        TimeServer::reset();
        engine::Clock::setWallSource([this] { return clock; });
        engine::Bus::get().addEventListener(Events::GLOBAL_TIME_RECEIVED, this, [this](engine::Event& e) {
            if (const auto* t = e.dataAs<double>()) dates.push_back(*t);
        });
    }
    void TearDown() override {
        engine::Bus::get().removeListenersOf(this);
        engine::Clock::setWallSource(nullptr);
        TimeServer::reset();
    }
    // Queries go to this one server, each given up after 200 ms.
    static void useServer(const std::string& address) {
        auto client = std::make_shared<engine::NtpClient>();
        client->setServers({address});
        client->setTimeout(200);
        TimeServer::UseClient(std::move(client));
    }
    // Pumps until no query runs (or two seconds pass).
    void settle() {
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (TimeServer::requestSended && std::chrono::steady_clock::now() < end) {
            TimeServer::Pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    double clock = 1000000;
    std::vector<double> dates;
};

TEST_F(TimeServerTest, AnAnswerIsAnnouncedAndReannouncedForTenSeconds) {
    LocalTimeServer server;
    useServer(server.address());
    TimeServer::GetTime();
    EXPECT_TRUE(TimeServer::requestSended);
    TimeServer::GetTime();  // a query runs: nothing more
    settle();
    ASSERT_EQ(dates, (std::vector<double>{kAnswer}));
    EXPECT_EQ(server.requests(), 1);
    clock += 5000;
    TimeServer::GetTime();
    clock += 3000;
    TimeServer::GetTime();
    EXPECT_EQ(dates.size(), 3u);  // the stored date twice, not advanced
    EXPECT_EQ(dates[2], kAnswer);
    EXPECT_FALSE(TimeServer::requestSended);
    clock = 1000000 + 10000;  // exactly 10 s after the start: a new query
    TimeServer::GetTime();
    EXPECT_TRUE(TimeServer::requestSended);
    settle();
    EXPECT_EQ(server.requests(), 2);
}

TEST_F(TimeServerTest, AQueryThatTimedOutCanBeAskedAgain) {
    UdpSocket closed;
    closed.bind(SocketAddress::loopback(0));
    useServer("127.0.0.1:" + std::to_string(closed.localAddress().port()));
    TimeServer::GetTime();
    settle();
    EXPECT_TRUE(dates.empty());
    EXPECT_FALSE(TimeServer::requestSended);
    clock += 20000;
    TimeServer::GetTime();
    EXPECT_TRUE(TimeServer::requestSended);
    settle();
}

} // namespace
