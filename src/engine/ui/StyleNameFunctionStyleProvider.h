#pragma once
// Styles controls of one class: a default function and functions by style
// name. The registry (one provider per class name) is what themes fill in.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class FeathersControl;

class StyleNameFunctionStyleProvider {
public:
    using StyleFunction = std::function<void(FeathersControl&)>;

    void setDefaultStyleFunction(StyleFunction f) { default_ = std::move(f); }
    const StyleFunction& defaultStyleFunction() const { return default_; }
    void setFunctionForStyleName(const std::string& styleName, StyleFunction f);
    StyleFunction functionForStyleName(const std::string& styleName) const;
    // Typed helpers: the function gets the control as its own class.
    template <typename T> void setDefault(std::function<void(T&)> f) {
        setDefaultStyleFunction([f](FeathersControl& c) { if (auto* t = dynamic_cast<T*>(&c)) f(*t); });
    }
    template <typename T> void setForName(const std::string& name, std::function<void(T&)> f) {
        setFunctionForStyleName(name, [f](FeathersControl& c) { if (auto* t = dynamic_cast<T*>(&c)) f(*t); });
    }

    // Runs the function of the first style name of the control that has one,
    // else the default function.
    void applyStyles(FeathersControl& control) const;

    // The global provider of a class, made on first use.
    static std::shared_ptr<StyleNameFunctionStyleProvider> forClass(const std::string& className);
    static std::shared_ptr<StyleNameFunctionStyleProvider> findForClass(const std::string& className);
    // Forgets every global provider (a new theme, or between tests).
    static void resetAll();

private:
    StyleFunction default_;
    std::vector<std::pair<std::string, StyleFunction>> byName_;
};

} // namespace engine
