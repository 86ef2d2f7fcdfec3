#pragma once
// Small helpers the controls share for their skins: natural size, sizing,
// state changes, and disposing a skin exactly once.
#include <memory>
#include <string>

namespace engine {

class DisplayObject;
class DisplayObjectContainer;

class SkinHelper {
public:
    static double naturalWidth(DisplayObject* skin);
    static double naturalHeight(DisplayObject* skin);
    static void setSize(DisplayObject* skin, double w, double h);
    // Passes the owner's state to an ImageSkin (ignored by other skins).
    static void setState(DisplayObject* skin, const std::string& state, bool selected);
    // Swaps the skin shown in a slot of the owner: the old one leaves the
    // display list, the new one goes in at the index (or on top when -1).
    static void show(DisplayObjectContainer& owner, DisplayObject* current, const std::shared_ptr<DisplayObject>& next,
                     int index = 0);
    // Disposes a skin the owner holds (once; a disposed skin is left alone).
    static void release(std::shared_ptr<DisplayObject>& skin);
};

} // namespace engine
