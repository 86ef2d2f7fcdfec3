/*
 * Fills the three rows of the digit and symbol layout from character codes and ends the first and
 * last with a wide service key.
 */
#include "ui/keyboard/layouts/EmailNumbersSymbolsSwitch.h"

#include "ui/keyboard/CharCode.h"
#include "ui/keyboard/Key.h"

// The label is what a switch key in another layout shows when it leads here. Only the address of
// Layout::Class is used, so the order in which the static tags are initialised does not matter.
const LayoutClass EmailNumbersSymbolsSwitch::Class{"EmailNumbersSymbolsSwitch", "123 &+$", &Layout::Class};

EmailNumbersSymbolsSwitch::EmailNumbersSymbolsSwitch(const LayoutClass* target) {
    using K = std::shared_ptr<Key>;
    auto plain = [](std::initializer_list<int32_t> codes) {
        std::vector<K> row;
        for (int32_t c : codes) row.push_back(std::make_shared<Key>(c));
        return row;
    };
    using C = CharCode;
    rows = std::make_shared<std::vector<std::vector<K>>>();
    auto first = plain({C::DIGIT_1, C::DIGIT_2, C::DIGIT_3, C::DIGIT_4, C::DIGIT_5, C::DIGIT_6, C::DIGIT_7,
                        C::DIGIT_8, C::DIGIT_9, C::DIGIT_0});
    first.push_back(std::make_shared<Key>(C::BACKSPACE, std::nullopt, Key::EDITING_KEY, "BACKSPACE", 2.5));
    rows->push_back(first);
    rows->push_back(plain({C::HYPHEN, C::UNDERSCORE, C::PLUS, C::EQUAL, C::SLASH, C::TILDE, C::LEFT_BRACE,
                           C::RIGHT_BRACE, C::DOLLAR, C::AMPERSAND, C::BACKTICK, C::CIRCUMFLEX_ACCENT}));
    auto third = plain({C::AT_SIGN, C::PIPE, C::QUESTION_MARK, C::EXCLAMATION_MARK, C::HASH, C::PERCENT,
                        C::ASTERISK, C::APOSTROPHE, C::PERIOD});
    // Label and destination come from the same tag; a null target leaves the label empty.
    third.push_back(std::make_shared<Key>(C::SWITCH_LAYOUT, std::nullopt, Key::SYSTEM_KEY,
                                          target ? target->SWITCH_KEY_LABEL : "", 2.5, 1, target));
    rows->push_back(third);
}
