#pragma once
// A HUD message, the payload of SHOW_MESSAGE: the text, the seconds it stays,
// its colour and its kind. A newer message of the same non-empty kind replaces
// the shown line of that kind.
#include <string>

class TextColor;

class MessageInfo {
public:
    MessageInfo(std::string msg, double duration, const TextColor* color, std::string type = {})
        : msg(std::move(msg)), duration(duration), color(color), type(std::move(type)) {}

    std::string msg;
    double duration;
    const TextColor* color;
    std::string type;
};
