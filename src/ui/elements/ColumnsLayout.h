#pragma once
// A group of side-by-side columns of equal width; screens put their rows into
// the columns. Every column stacks its items with one shared vertical layout.
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/LayoutGroup.h"

namespace engine {
class VerticalLayout;
}

class ColumnsLayout : public engine::LayoutGroup {
public:
    // Column count (raised to 1), vertical and horizontal alignment names of
    // the items inside each column ("top"/"middle"/"bottom"/"justify",
    // "left"/"center"/"right"/"justify").
    ColumnsLayout(int columns, const std::string& verticalAlign, const std::string& horizontalAlign);
    ~ColumnsLayout() override;

    // The column groups, index 0 = leftmost.
    std::vector<std::shared_ptr<engine::LayoutGroup>> groups;

    int columnCount() const { return columns_; }
    // Adds to that column; an index out of range (negative too) goes to column 0.
    void addChildToColumn(std::shared_ptr<engine::DisplayObject> child, int column);
    // From now on the n-th items of all columns stand in one row, each as
    // tall as the tallest of them, so that the columns stay level however
    // their items' texts wrap (items fill their column's width).
    void matchRows();
    // Empties a control depth first (plain groups only: elements such as rows
    // release their own children), dropping listeners and disposing children.
    static void RemoveChildElements(engine::DisplayObjectContainer* control);
    // Empties and drops every column, then leaves the parent (disposed).
    void Destroy();
    void dispose() override;

private:
    int columns_ = 1;
    std::shared_ptr<engine::VerticalLayout> columnLayout_;
};
