/*
 * Tests a layout's class by following base tags upwards and comparing their addresses.
 */
#include "ui/keyboard/Layout.h"

const LayoutClass Layout::Class{"Layout", "", nullptr};

bool Layout::isInstanceOf(const LayoutClass* cls) const {
    for (const LayoutClass* c = layoutClass(); c; c = c->base)
        if (c == cls) return true;
    return false;
}
