#pragma once
// A menu whose entries fly out from its origin to their end points when it
// opens and back when it closes. States: -2 closed (initial), -1 closing,
// 1 opening, 2 open. Closed entries are invisible and not touchable; closing
// entries, and opening ones until they are halfway out, are drawn but take no
// touch (they pass over the menu's centre, where what opened it lies).
#include <cstdint>
#include <vector>

#include "engine/display/DisplayObjectContainer.h"

class CanvasButton;

class PopOutMenu : public engine::Sprite {
public:
    static constexpr int32_t Closed = -2, Closing = -1, Opening = 1, Open = 2;
    static constexpr double OpenSeconds = 0.2;   // time of one opening or closing
    static constexpr double kTouchedFrom = 0.5;  // how far out an opening entry takes touches

    PopOutMenu() = default;

    // Appends an entry (transparent, invisible, not touchable) and recomputes
    // every entry's end point.
    void AddButton(std::shared_ptr<CanvasButton> button);
    virtual void Show();
    virtual void Hide();
    void ShowHide();
    // Moves the entries one frame.
    void Update(double dt);
    // A new screen: the entries' end points again (an open menu's entries stand at them).
    void fitToScreen();
    void Destroy();

    int32_t state() const { return state_; }
    bool isOpen() const { return state_ >= Opening; }
    const std::vector<CanvasButton*>& buttons() const { return buttons_; }
    std::vector<double> endX, endY;

protected:
    virtual void placeEnds() = 0;
    std::vector<CanvasButton*> buttons_;
    int32_t state_ = Closed;
    double progress_ = 0;   // 0 at the origin, 1 at the end points
};
