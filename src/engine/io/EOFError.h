#pragma once
// A read asked for more bytes than the stream has left.
#include "engine/io/DataError.h"

namespace engine {

class EOFError : public DataError {
public:
    explicit EOFError(const std::string& message) : DataError(message) {}
};

} // namespace engine
