#pragma once
// A keyboard layout: rows of keys top to bottom, the gaps between rows and
// keys (in row heights and key widths) and the layout's own caps-lock flag.
// A layout class is named by a LayoutClass tag, which a switch key carries to
// say where it leads; `base` makes a subclass count as its base.
#include <memory>
#include <vector>

class Key;

struct LayoutClass {
    const char* name;
    const char* SWITCH_KEY_LABEL;
    const LayoutClass* base = nullptr;
};

class Layout {
public:
    static const LayoutClass Class;

    Layout() = default;
    virtual ~Layout() = default;
    virtual const LayoutClass* layoutClass() const { return &Class; }
    bool isInstanceOf(const LayoutClass* cls) const;

    // Null until a layout fills it.
    std::shared_ptr<std::vector<std::vector<std::shared_ptr<Key>>>> rows;
    double verticalGap = 0.1;
    double horizontalGap = 0.1;
    bool capsLock = false;
    std::shared_ptr<Key> spacer;
};
