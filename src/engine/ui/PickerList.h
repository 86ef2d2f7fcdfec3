#pragma once
// A button that shows the selected item; a tap opens the items to pick from:
// a list in a callout beside the button on a tablet, a spinner list in a
// drawer at the bottom of the screen on a phone. Picking closes it and sends
// "change".
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/ui/FeathersControl.h"

namespace engine {

class ArrayCollection;
class Button;
class List;

class PickerList : public FeathersControl {
public:
    static constexpr const char* DEFAULT_CHILD_STYLE_NAME_BUTTON = "feathers-picker-list-button";
    static constexpr const char* DEFAULT_CHILD_STYLE_NAME_LIST = "feathers-picker-list-list";
    static constexpr const char* EVENT_OPEN = "open";
    static constexpr const char* EVENT_CLOSE = "close";

    PickerList();
    ~PickerList() override;
    const char* styleClassName() const override { return "PickerList"; }

    void setDataProvider(std::shared_ptr<ArrayCollection> data);
    const std::shared_ptr<ArrayCollection>& dataProvider() const { return data_; }
    int selectedIndex() const { return selectedIndex_; }
    void setSelectedIndex(int i);
    const std::any* selectedItem() const;
    void setPrompt(std::string p) { prompt_ = std::move(p); invalidate(INVALIDATION_FLAG_DATA); }
    void setLabelFunction(std::function<std::string(const std::any&)> f) { labelFunction_ = std::move(f); invalidate(INVALIDATION_FLAG_DATA); }
    std::string itemToLabel(const std::any& item) const;
    // Forces the phone drawer (true) or the tablet callout (false); unset: by device.
    void setUseDrawer(std::optional<bool> d) { useDrawer_ = d; }
    // Makes the list of the pop-up (a List on tablets, a SpinnerList on phones by default).
    // Style name of the rows of the pop-up list.
    void setCustomItemRendererStyleName(std::string n) { itemStyle_ = std::move(n); }
    const std::string& customItemRendererStyleName() const { return itemStyle_; }
    std::optional<bool> useDrawer() const { return useDrawer_; }
    bool hasListFactory() const { return bool(listFactory_); }
    void setListFactory(std::function<std::shared_ptr<List>()> f) { listFactory_ = std::move(f); }

    Button* button() { initializeNow(); return button_; }
    List* list() const { return openList_; }
    bool isOpen() const { return openList_ != nullptr; }
    void openList();
    void closeList();
    void dispose() override;

protected:
    void initialize() override;
    void draw() override;

private:
    std::shared_ptr<ArrayCollection> data_;
    std::function<std::string(const std::any&)> labelFunction_;
    std::function<std::shared_ptr<List>()> listFactory_;
    std::optional<bool> useDrawer_;
    std::string prompt_, itemStyle_;
    int selectedIndex_ = -1;
    Button* button_ = nullptr;
    List* openList_ = nullptr;
    DisplayObject* popUp_ = nullptr;
    std::weak_ptr<DisplayObject> popUpWeak_;
};

} // namespace engine
