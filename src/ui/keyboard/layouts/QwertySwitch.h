#pragma once
// The letter layout: four rows with TAB, CAPSLOCK, BACKSPACE, a space bar,
// RETURN and a switch key leading to `target`.
#include "ui/keyboard/Layout.h"

class QwertySwitch : public Layout {
public:
    static const LayoutClass Class;
    explicit QwertySwitch(const LayoutClass* target);
    const LayoutClass* layoutClass() const override { return &Class; }
};
