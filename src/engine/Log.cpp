/*
 * Filters a line by level, hands it to the sink or to stderr, then appends it to the file copy if
 * one is open. g_mutex guards the sink, the level and the seen texts, g_sinkMutex serialises sink
 * calls, and g_fileMutex guards the file and its remaining bytes. The once forms record their text
 * first and then go through write.
 */
#include "engine/Log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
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

// The copy in a file: its own lock, so that a slow disk holds no sink up.
std::mutex g_fileMutex;
std::FILE* g_file = nullptr;
size_t g_fileLeft = 0;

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
        // Copied so that the sink runs without g_mutex held: a sink that logs again would
        // otherwise deadlock on it.
        sink = g_sink;
    }
    if (sink) {
        std::lock_guard<std::recursive_mutex> one(g_sinkMutex);
        sink(level, msg);
    } else {
        std::fprintf(stderr, "[%s] %.*s\n", levelName(level), static_cast<int>(msg.size()), msg.data());
    }
    std::lock_guard<std::mutex> file(g_fileMutex);
    if (!g_file || g_fileLeft == 0) return;
    // The 4 covers two brackets, a space and the newline: "hello" at info level takes 5 + 4 + 4 =
    // 13 bytes.
    const size_t length = msg.size() + std::strlen(levelName(level)) + 4;
    // A line that does not fit is left out whole. The zero then closes the copy to shorter later
    // lines too.
    if (length > g_fileLeft) {
        std::fputs("[info] the log is full: later lines go to the terminal only\n", g_file);
        g_fileLeft = 0;
    } else {
        std::fprintf(g_file, "[%s] %.*s\n", levelName(level), static_cast<int>(msg.size()), msg.data());
        g_fileLeft -= length;
    }
    std::fflush(g_file);
}

std::string Log::copyToFile(const std::string& path, size_t maxBytes) {
    stopCopy();
    const std::string before = path + ".1";
    // ENOENT only means there is no earlier log to keep. Any other failure returns before fopen
    // could empty the old file.
    if (std::rename(path.c_str(), before.c_str()) != 0 && errno != ENOENT)
        return "cannot keep " + path + " as " + before + ": " + std::strerror(errno);
    std::FILE* f = std::fopen(path.c_str(), "we");
    if (!f) return "cannot write " + path + ": " + std::strerror(errno);
    std::lock_guard<std::mutex> file(g_fileMutex);
    g_file = f;
    g_fileLeft = maxBytes;
    return {};
}

void Log::stopCopy() {
    std::lock_guard<std::mutex> file(g_fileMutex);
    if (g_file) std::fclose(g_file);
    g_file = nullptr;
    g_fileLeft = 0;
}

void Log::errorOnce(std::string_view msg) {
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        // Both once forms share g_seen, so a text logged as an error is not logged again as a
        // warning. The lock ends before write, which takes it again.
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

// The file copy is left running; only stopCopy ends it.
void Log::reset() {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_sink = nullptr;
    g_min = LogLevel::Info;
    g_seen.clear();
}

} // namespace engine
