/*
 * Records the old value before changing the variable and restores it in the destructor, so nested
 * objects for one name must end in reverse order.
 */
#include "support/ScopedEnv.h"

#include <cstdlib>
#include <utility>

namespace testing_support {

ScopedEnv::ScopedEnv(std::string name, const char* value) : name_(std::move(name)) {
    // Copied at once, since the calls below may invalidate the pointer from getenv.
    if (const char* was = std::getenv(name_.c_str())) before_ = was;
    if (value) setenv(name_.c_str(), value, 1);
    else unsetenv(name_.c_str());
}

ScopedEnv::~ScopedEnv() {
    if (before_) setenv(name_.c_str(), before_->c_str(), 1);
    else unsetenv(name_.c_str());
}

} // namespace testing_support
