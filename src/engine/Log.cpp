#include "engine/Log.h"

#include <cstdio>
#include <mutex>
#include <unordered_set>

namespace engine {
namespace {
std::mutex g_mutex;
// Messages come from worker threads too: a sink gets them one at a time (a sink
// that logs again from inside gets its own message through).
std::recursive_mutex g_sinkMutex;
Log::Sink g_sink;
LogLevel g_min = LogLevel::Info;
std::unordered_set<std::string> g_seen;

const char* levelName(LogLevel l) {
    switch (l) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "?";
}
} // namespace

void Log::write(LogLevel level, std::string_view msg) {
    Sink sink;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        if (level < g_min) return;
        sink = g_sink;
    }
    if (sink) {
        std::lock_guard<std::recursive_mutex> one(g_sinkMutex);
        sink(level, msg);
    } else {
        std::fprintf(stderr, "[%s] %.*s\n", levelName(level), static_cast<int>(msg.size()), msg.data());
    }
}

void Log::errorOnce(std::string_view msg) {
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        if (!g_seen.emplace(msg).second) return;
    }
    write(LogLevel::Error, msg);
}

void Log::warningOnce(std::string_view msg) {
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        if (!g_seen.emplace(msg).second) return;
    }
    write(LogLevel::Warning, msg);
}

void Log::setSink(Sink sink) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_sink = std::move(sink);
}

void Log::setMinLevel(LogLevel level) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_min = level;
}

void Log::reset() {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_sink = nullptr;
    g_min = LogLevel::Info;
    g_seen.clear();
}

} // namespace engine
