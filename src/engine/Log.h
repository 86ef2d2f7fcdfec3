#pragma once
// The game's one logger: levels, a replaceable sink (tests capture it), a
// "once" form for failures that would otherwise repeat every frame, and a copy
// of every line in a file of the player's data folder.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void debug(std::string_view msg) { write(LogLevel::Debug, msg); }
    static void info(std::string_view msg) { write(LogLevel::Info, msg); }
    static void warning(std::string_view msg) { write(LogLevel::Warning, msg); }
    static void error(std::string_view msg) { write(LogLevel::Error, msg); }
    // Logs a message only the first time this exact text is seen.
    static void errorOnce(std::string_view msg);
    static void warningOnce(std::string_view msg);

    static void write(LogLevel level, std::string_view msg);
    static void setSink(Sink sink);        // empty sink restores stderr
    static void setMinLevel(LogLevel level);
    static void reset();                   // stderr sink, Info level, "once" memory cleared

    // Also writes every line logged from now on into `path`, at most
    // `maxBytes` of them; the file of the run before is kept as path + ".1".
    // Empty when it is written, else why it cannot be.
    static std::string copyToFile(const std::string& path, size_t maxBytes);
    static void stopCopy();
};

} // namespace engine
