#pragma once
// A row (or column) of dots, one for each page of a paged view, the chosen
// page's dot drawn brighter. A tap on the strip chooses the dot nearest to
// it and tells "change"; the view it stands for keeps it in step by setting
// the page count and the chosen page as it scrolls.
#include <memory>
#include <vector>

#include "engine/ui/FeathersControl.h"
#include "engine/ui/LayoutTypes.h"

namespace engine {

class Quad;

class PageIndicator : public FeathersControl {
public:
    PageIndicator();
    ~PageIndicator() override;
    const char* styleClassName() const override { return "PageIndicator"; }

    Direction direction() const { return direction_; }
    void setDirection(Direction d);
    // At least one page.
    int pageCount() const { return pageCount_; }
    void setPageCount(int n);
    int selectedIndex() const { return selectedIndex_; }
    // Kept within the pages; a change tells "change".
    void setSelectedIndex(int i);

    // The dots' look: side of a dot, space between dots, the strip's padding
    // around them, and their colours and opacities.
    double symbolSize = 6;
    double gap = 6;
    double padding = 6;
    uint32_t normalColor = 0xFFFFFF, selectedColor = 0xFFFFFF;
    double normalAlpha = 0.35, selectedAlpha = 1;

    // The dot nearest to a point of the strip (its own space).
    int indexAt(double localX, double localY) const;

    DisplayObject* hitTest(const Point& localPoint) override;

protected:
    void initialize() override;
    void draw() override;

private:
    void onTouch(Event& e);
    Direction direction_ = Direction::HORIZONTAL;
    int pageCount_ = 1;
    int selectedIndex_ = 0;
    int touchId_ = -1;
    std::vector<Quad*> dots_;
    double firstX_ = 0, firstY_ = 0;
};

} // namespace engine
