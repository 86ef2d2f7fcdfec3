/*
 * Declares a layout group that owns its layout and shares its data: buttons are derived from the
 * collection and recreated, never edited in place.
 */
#pragma once
// A row (or column) of buttons made from a collection of labels; a tap on
// one sends "triggered" with its item.
#include <memory>
#include <string>

#include "engine/ui/LayoutGroup.h"

namespace engine {

class ArrayCollection;
class LinearLayout;

class ButtonGroup : public LayoutGroup {
public:
    static constexpr const char* DEFAULT_CHILD_STYLE_NAME_BUTTON = "feathers-button-group-button";

    ButtonGroup();
    ~ButtonGroup() override;
    const char* styleClassName() const override { return "ButtonGroup"; }

    void setDataProvider(std::shared_ptr<ArrayCollection> data);
    const std::shared_ptr<ArrayCollection>& dataProvider() const { return data_; }
    // Recreates the buttons at once, so pointers to the old ones must not be kept. An empty name
    // means the default style name.
    void setCustomButtonStyleName(std::string n) { buttonStyle_ = std::move(n); rebuild(); }
    void setDirection(Direction d);
    void setGap(double g);
    void setDistributeButtonSizes(bool d);
    void setHorizontalAlign(HorizontalAlign a);
    void setVerticalAlign(VerticalAlign a);
    void setPadding(double p);
    const std::string& customButtonStyleName() const { return buttonStyle_; }
    // setDirection puts a new object here, so fetch it again after a change of direction.
    const std::shared_ptr<LinearLayout>& linearLayout() const { return linear_; }
    // Counts children, which rebuild keeps at one per item.
    int numButtons() const { return numChildren(); }

private:
    void rebuild();
    std::shared_ptr<ArrayCollection> data_;
    std::shared_ptr<LinearLayout> linear_;
    std::string buttonStyle_;
};

} // namespace engine
