#pragma once
// An item of the dialogs' picker lists: the text shown and the number that
// identifies the choice.
#include <cstdint>
#include <string>

struct PickerEntry {
    std::string header;
    int32_t value = 0;
};
