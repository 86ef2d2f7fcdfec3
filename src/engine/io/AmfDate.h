#pragma once
// A date value of the object stream: milliseconds since 1970-01-01 UTC.
namespace engine {

struct AmfDate {
    double time = 0.0;
};

} // namespace engine
