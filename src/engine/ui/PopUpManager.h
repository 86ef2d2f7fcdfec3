#pragma once
// Pop-ups over everything else on the stage, each modal one with an overlay
// behind it that blocks touches to what is under it. Pop-ups are held weakly:
// one disposed elsewhere is simply forgotten, with its overlay. The screen's
// resize notice on the bus (EventType::RESIZE) lays them out again: the
// overlays cover the new screen, the centred pop-ups stand in its middle.
#include <functional>
#include <memory>

namespace engine {

class DisplayObject;
class DisplayObjectContainer;

class PopUpManager {
public:
    using OverlayFactory = std::function<std::shared_ptr<DisplayObject>()>;

    static DisplayObject* addPopUp(std::shared_ptr<DisplayObject> popUp, bool isModal = true, bool isCentered = true,
                                   OverlayFactory customOverlayFactory = nullptr);
    static void removePopUp(DisplayObject* popUp, bool dispose = false);
    static void removeAllPopUps(bool dispose = false);
    static bool isPopUp(const DisplayObject* popUp);
    static bool isTopLevelPopUp(const DisplayObject* popUp);
    static void centerPopUp(DisplayObject* popUp);
    static int popUpCount();
    // The modal pop-up added last that is still shown, or nullptr.
    static DisplayObject* topModalPopUp();

    // Where pop-ups go: the application's stage unless another root is set.
    static DisplayObjectContainer* root();
    static void setRoot(DisplayObjectContainer* root);
    // The screen in the root's units (the root may be scaled); false without a root on a stage.
    static bool screenSize(double& w, double& h);
    // Makes the overlay of modal pop-ups (a dark translucent quad by default).
    static void setOverlayFactory(OverlayFactory f);
    static std::shared_ptr<DisplayObject> defaultOverlayFactory();
};

} // namespace engine
