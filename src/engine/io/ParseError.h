#pragma once
// Where and why a text file failed to parse: "file:line:column: message".
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

struct ParseError {
    std::string file;       // file path or a name for in-memory text
    size_t offset = 0;      // byte offset of the error
    size_t line = 0;        // 1-based; 0 when unknown (e.g. the file could not be read)
    size_t column = 0;      // 1-based, in bytes
    std::string message;

    std::string toString() const {
        std::string out = file.empty() ? std::string("<text>") : file;
        if (line > 0) {
            out += ':';
            out += std::to_string(line);
            out += ':';
            out += std::to_string(column);
        }
        out += ": ";
        out += message;
        return out;
    }

    // Fills line and column from `offset` within `text`.
    void locate(std::string_view text) {
        line = 1;
        column = 1;
        size_t end = offset < text.size() ? offset : text.size();
        for (size_t i = 0; i < end; ++i) {
            if (text[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
    }
};

} // namespace engine
