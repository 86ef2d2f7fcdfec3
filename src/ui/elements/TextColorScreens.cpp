/*
 * Creates the six row colours once and publishes them as constant pointers, so that rows can
 * compare colours by address. The first pointer to be initialised builds the whole table, and the
 * end of that build bars any further instance.
 */
#include "ui/elements/TextColorScreens.h"

#include <stdexcept>

// A constant initialiser, so the flag is already false before the table below is built during
// start-up.
bool TextColorScreens::_enumCreated = false;

namespace {
// The six constants in their fixed order; the flag closes the enumeration.
struct TextColorScreensTable {
    TextColorScreens blue{"Blue", 0xFF9FEBFFu};
    TextColorScreens red{"Red", 0xFFE8A9A9u};
    TextColorScreens green{"Green", 0xFFD0E8A9u};
    TextColorScreens white{"White", 0xFFFFFFFFu};
    TextColorScreens gold{"Gold", 0xFFFFE2ADu};
    TextColorScreens purple{"Purple", 0xFFECD2FFu};
    // The members are constructed before this body runs, so all six pass the check in their
    // constructor and a seventh object would throw.
    TextColorScreensTable() { TextColorScreens::_enumCreated = true; }
};

TextColorScreensTable& textColorScreensTable() {
    static TextColorScreensTable table;
    return table;
}
} // namespace

const TextColorScreens* const TextColorScreens::Blue = &textColorScreensTable().blue;
const TextColorScreens* const TextColorScreens::Red = &textColorScreensTable().red;
const TextColorScreens* const TextColorScreens::Green = &textColorScreensTable().green;
const TextColorScreens* const TextColorScreens::White = &textColorScreensTable().white;
const TextColorScreens* const TextColorScreens::Gold = &textColorScreensTable().gold;
const TextColorScreens* const TextColorScreens::Purple = &textColorScreensTable().purple;

TextColorScreens::TextColorScreens(std::string name, uint32_t color) : _typeName(std::move(name)), _color(color) {
    if (_enumCreated) throw std::logic_error("The enum is already created.");
}
