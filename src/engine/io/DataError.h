#pragma once
// The error that the byte and object streams raise for data they cannot read
// or write: a read past the end, a string too long for its length prefix, a
// damaged object stream. Game records that meet data they do not understand
// throw it too, so one catch ends a whole read.
#include <stdexcept>
#include <string>

namespace engine {

class DataError : public std::runtime_error {
public:
    explicit DataError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace engine
