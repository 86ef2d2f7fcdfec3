#pragma once
// The payload of DIALOG_BUTTON_END_TOUCH: the answer's id and the quest id of
// the line it answered.
#include <cstdint>

struct DialogAnswer {
    int32_t questID = 0;
    int32_t stepID = 0;
};
