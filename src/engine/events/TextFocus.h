#pragma once
// Who takes the typing: one owner at a time. The platform's keys, typed and
// composed text come in with the application's other input and reach the
// owner first: its text alone, and each key before the stage hears of it (a
// key the owner takes goes no further). One text field at a time has the
// focus: a field that takes it takes it from the field before. An owner that
// stands over the fields for a while (the console's panel) takes the typing
// and gives it back when it goes: the one under it owns it again. A key press
// that moves the typing (the console's key opening or closing its panel)
// types nothing: the character the platform sends for that press is
// dropped, so the key never types it where the typing went. The platform's
// text entry is on while anyone owns the typing.
#include <functional>
#include <string>
#include <vector>

namespace engine {

class KeyboardEvent;

class TextFocus {
public:
    class Receiver {
    public:
        // Text typed (whole characters, UTF-8).
        virtual void receiveText(const std::string& utf8) = 0;
        // Text being composed (an input method's), shown until it is typed.
        virtual void receiveComposition(const std::string& utf8) { (void)utf8; }
        // A key pressed or let go while this receiver owns the typing, before
        // the stage hears of it; true when the receiver takes it.
        virtual bool receiveKey(const KeyboardEvent& key) {
            (void)key;
            return false;
        }
        // The field's focus went to another field (see focus()).
        virtual void focusTaken() {}

    protected:
        ~Receiver() = default;
    };

    TextFocus() = default;
    TextFocus(const TextFocus&) = delete;
    TextFocus& operator=(const TextFocus&) = delete;

    // A text field takes the focus and the typing, over whoever had it; the
    // field that had the focus loses it (its focusTaken() is called).
    void focus(Receiver* field);
    // The field that has the focus, whether it owns the typing or something
    // stands over it; null when no field has it.
    Receiver* focused() const { return field_; }
    // Something other than a field takes the typing for a while, over whoever
    // had it (a receiver that had it before is moved to the top).
    void take(Receiver* receiver);
    // The receiver gives the typing up (a field its focus too): the one under
    // it owns it again.
    void release(const Receiver* receiver);
    Receiver* owner() const { return owners_.empty() ? nullptr : owners_.back(); }
    // True while the receiver holds the typing, its own or under another.
    bool holds(const Receiver* receiver) const;

    // What the platform delivers. A key goes to the owner first, and on
    // through `onward` (the stage) unless the owner takes it; `press`: it
    // went down, typing `typed` (its character, empty for a key that types
    // none). Text goes to the owner (nothing without one), save the text a
    // press types when the press moved the typing while it was handled.
    void deliverKey(const KeyboardEvent& key, bool press, const std::string& typed,
                    const std::function<void()>& onward);
    void deliverText(const std::string& utf8);
    void deliverComposition(const std::string& utf8) const;

private:
    void followPlatform(bool wasOn) const;
    std::vector<Receiver*> owners_;   // the last one owns the typing
    Receiver* field_ = nullptr;       // the focused field, one of owners_
    // What the last key press types, when the press moved the typing: that
    // text, when it comes before the next press, is dropped.
    std::string dropText_;
};

} // namespace engine
