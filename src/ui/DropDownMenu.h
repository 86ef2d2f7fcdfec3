#pragma once
// A vertical pop-out menu: entry i opens to y = dropPadding + direction x (the
// heights of the entries before it), x 0. direction 1 drops downwards, -1 rises.
// Hide always starts closing, even an already closed menu (with its sound).
#include <cstdint>

#include "ui/PopOutMenu.h"

class DropDownMenu : public PopOutMenu {
public:
    DropDownMenu(int32_t dropPadding, int32_t direction) : dropPadding(dropPadding), direction(direction) {}
    void Show() override;
    void Hide() override;

    int32_t dropPadding = 0;
    int32_t direction = 1;

protected:
    void placeEnds() override;
};
