#pragma once
// Who takes the typed text: one owner at a time. The platform's typed and
// composed text comes in with the application's other input and reaches the
// owner alone. An owner that stands over another for a while (the console's
// panel over a focused text field) takes the typing and gives it back when it
// goes: the one under it owns it again. The platform's text entry is on while
// anyone owns the typing.
#include <string>
#include <vector>

namespace engine {

class TextFocus {
public:
    class Receiver {
    public:
        // Text typed (whole characters, UTF-8).
        virtual void receiveText(const std::string& utf8) = 0;
        // Text being composed (an input method's), shown until it is typed.
        virtual void receiveComposition(const std::string& utf8) { (void)utf8; }

    protected:
        ~Receiver() = default;
    };

    TextFocus() = default;
    TextFocus(const TextFocus&) = delete;
    TextFocus& operator=(const TextFocus&) = delete;

    // The receiver takes the typing, over whoever had it (a receiver that had
    // it before is moved to the top).
    void take(Receiver* receiver);
    // The receiver gives the typing up: the one under it owns it again.
    void release(const Receiver* receiver);
    Receiver* owner() const { return owners_.empty() ? nullptr : owners_.back(); }
    // True while the receiver holds the typing, its own or under another.
    bool holds(const Receiver* receiver) const;

    // What the platform delivers, handed to the owner (nothing without one).
    void deliverText(const std::string& utf8) const;
    void deliverComposition(const std::string& utf8) const;

private:
    void followPlatform(bool wasOn) const;
    std::vector<Receiver*> owners_;   // the last one owns the typing
};

} // namespace engine
