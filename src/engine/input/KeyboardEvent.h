#pragma once
// KEY_DOWN and KEY_UP with the runtime's key codes (see Keyboard).
#include <cstdint>

#include "engine/events/Event.h"

namespace engine {

class KeyboardEvent : public Event {
public:
    KeyboardEvent(const std::string& type, uint32_t keyCode, uint32_t charCode = 0, bool shift = false,
                  bool ctrl = false, bool alt = false)
        : Event(type, false), keyCode_(keyCode), charCode_(charCode), shift_(shift), ctrl_(ctrl), alt_(alt) {}

    uint32_t keyCode() const { return keyCode_; }
    uint32_t charCode() const { return charCode_; }
    bool shiftKey() const { return shift_; }
    bool ctrlKey() const { return ctrl_; }
    bool altKey() const { return alt_; }
    // A listener may stop the platform's own handling of the key (the back key).
    void preventDefault() { prevented_ = true; }
    bool isDefaultPrevented() const { return prevented_; }

private:
    uint32_t keyCode_, charCode_;
    bool shift_, ctrl_, alt_;
    bool prevented_ = false;
};

} // namespace engine
