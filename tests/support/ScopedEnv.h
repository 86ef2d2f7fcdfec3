#pragma once
// One environment variable set (or unset, with nullptr) for as long as the
// object lives; what was there before comes back when it goes, set or unset.
// Tests that move the data folder go through this, so that no later test of
// the program finds the player's own folder where its own was.
#include <optional>
#include <string>

namespace testing_support {

class ScopedEnv {
public:
    ScopedEnv(std::string name, const char* value);
    ScopedEnv(std::string name, const std::string& value) : ScopedEnv(std::move(name), value.c_str()) {}
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name_;
    std::optional<std::string> before_;
};

} // namespace testing_support
