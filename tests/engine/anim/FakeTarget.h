/*
 * Stands in for a display object and for the log's output in the animation tests. A test builds
 * the target with its starting values, lets a tween read and write them by name, and reads the
 * results back through operator[].
 */
#pragma once
// A tween target whose properties are a plain map; unknown names are refused.
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/TweenTarget.h"
#include "engine/Log.h"

namespace anim_test {

class FakeTarget : public engine::TweenTarget {
public:
    FakeTarget(std::initializer_list<std::pair<const std::string, double>> props) : props_(props) {}

    bool getTweenProperty(std::string_view name, double& out) const override {
        auto it = props_.find(std::string(name));
        if (it == props_.end()) return false;
        out = it->second;
        return true;
    }
    bool setTweenProperty(std::string_view name, double value) override {
        auto it = props_.find(std::string(name));
        if (it == props_.end()) return false;
        it->second = value;
        return true;
    }
    // at() throws for a name not given at construction, so a mistyped property fails the test
    // instead of adding a zero.
    double& operator[](const std::string& name) { return props_.at(name); }

private:
    std::map<std::string, double> props_;
};

// Collects log lines while alive.
class LogCapture {
public:
    LogCapture() {
        engine::Log::reset();
        engine::Log::setSink([this](engine::LogLevel, std::string_view m) { lines.emplace_back(m); });
    }
    // The sink holds this object's address, so it must be gone before lines is destroyed.
    ~LogCapture() { engine::Log::reset(); }
    std::vector<std::string> lines;
};

} // namespace anim_test
