#pragma once
// The digit and symbol layout: digits with BACKSPACE, two rows of symbols and
// a switch key leading to `target`.
#include "ui/keyboard/Layout.h"

class EmailNumbersSymbolsSwitch : public Layout {
public:
    static const LayoutClass Class;
    explicit EmailNumbersSymbolsSwitch(const LayoutClass* target);
    const LayoutClass* layoutClass() const override { return &Class; }
};
