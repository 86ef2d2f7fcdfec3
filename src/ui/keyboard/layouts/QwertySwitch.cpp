/*
 * Fills the four rows of the letter layout, taking the letter keys from plain strings and adding
 * the service keys around them.
 */
#include "ui/keyboard/layouts/QwertySwitch.h"

#include "ui/keyboard/CharCode.h"
#include "ui/keyboard/Key.h"

const LayoutClass QwertySwitch::Class{"QwertySwitch", "ABC", &Layout::Class};

QwertySwitch::QwertySwitch(const LayoutClass* target) {
    using K = std::shared_ptr<Key>;
    // Each character's own value is the key code, so 'Q' makes a key with code 81; the string must
    // therefore stay plain ASCII.
    auto letters = [](const char* s) {
        std::vector<K> row;
        for (; *s; ++s) row.push_back(std::make_shared<Key>(static_cast<int32_t>(*s)));
        return row;
    };
    rows = std::make_shared<std::vector<std::vector<K>>>();
    rows->push_back(letters("QWERTYUIOP"));
    std::vector<K> second = {std::make_shared<Key>(CharCode::TAB, std::nullopt, Key::NAVIGATION_KEY, "TAB", 1.55)};
    for (auto& k : letters("ASDFGHJKL")) second.push_back(k);
    rows->push_back(second);
    std::vector<K> third = {std::make_shared<Key>(CharCode::CAPS_LOCK, std::nullopt, Key::SYSTEM_KEY, "CAPSLOCK", 1.55)};
    for (auto& k : letters("ZXCVBNM")) third.push_back(k);
    third.push_back(std::make_shared<Key>(CharCode::BACKSPACE, std::nullopt, Key::EDITING_KEY, "BACKSPACE", 1.55));
    rows->push_back(third);
    // Widths of 2.5, 6 and 2.5 with two gaps of 0.1 make this row 11.2 units wide. As in the other
    // layout, a null target leaves the switch key's label empty.
    rows->push_back({
        std::make_shared<Key>(CharCode::SWITCH_LAYOUT, std::nullopt, Key::SYSTEM_KEY,
                              target ? target->SWITCH_KEY_LABEL : "", 2.5, 1, target),
        std::make_shared<Key>(CharCode::SPACE, std::nullopt, Key::CHARACTER_KEY, "", 6),
        std::make_shared<Key>(CharCode::RETURN, std::nullopt, Key::EDITING_KEY, "RETURN", 2.5),
    });
}
