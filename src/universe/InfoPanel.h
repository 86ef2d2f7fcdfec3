#pragma once
// The floating info box of the galaxy map: a dark nine-slice panel that fits
// itself around a text. The visible text is read as HTML; an invisible plain copy
// of the same content gives the size, so tags never inflate the panel.
#include <string>

#include "engine/display/DisplayObjectContainer.h"

namespace engine {
class Image;
}
class Text;

class InfoPanel : public engine::Sprite {
public:
    InfoPanel();

    // Shows `text` (HTML) and sizes the background by `measure` (the same content, plain).
    void SetText(const std::string& text, const std::string& measure);
    void Destroy();

    // Text from data files (star, station, faction names) made safe for the HTML
    // field: &, <, >, " and ' become entities.
    static std::string Escape(const std::string& raw);

    engine::Image* bgImage = nullptr;
    Text* txt = nullptr;
    Text* txt_hidden = nullptr;
};
