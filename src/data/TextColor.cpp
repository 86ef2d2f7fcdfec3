/*
 * Defines the four message colours as constants and lists their addresses in the order of
 * definition.
 */
#include "data/TextColor.h"

constinit const TextColor TextColor::Blue{"Blue", 0xFF30B4FFu};
constinit const TextColor TextColor::Red{"Red", 0xFFFF9393u};
constinit const TextColor TextColor::Green{"Green", 0xFFB4BC39u};
constinit const TextColor TextColor::BlueLight{"BlueLight", 0xFFC7EDFFu};
constinit const std::array<const TextColor*, 4> TextColor::AllTypes = {&Blue, &Red, &Green, &BlueLight};
