#pragma once
// A scrolling list of rows made from a collection; a tap on a row selects it
// ("change") and reports the item ("triggered", the item as data). Dragging
// the list scrolls it and selects nothing.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Scroller.h"

namespace engine {

class ArrayCollection;
class DefaultListItemRenderer;

class List : public Scroller {
public:
    using LabelFunction = std::function<std::string(const std::any&)>;
    using RendererFactory = std::function<std::shared_ptr<DefaultListItemRenderer>()>;

    List();
    ~List() override;
    const char* styleClassName() const override { return "List"; }

    const std::shared_ptr<ArrayCollection>& dataProvider() const { return data_; }
    void setDataProvider(std::shared_ptr<ArrayCollection> data);
    void setLabelFunction(LabelFunction f) { labelFunction_ = std::move(f); invalidate(INVALIDATION_FLAG_DATA); }
    std::string itemToLabel(const std::any& item) const;
    void setItemRendererFactory(RendererFactory f) { factory_ = std::move(f); dataDirty_ = true; invalidate(INVALIDATION_FLAG_DATA); }
    void setCustomItemRendererStyleName(std::string n) { rendererStyle_ = std::move(n); dataDirty_ = true; invalidate(INVALIDATION_FLAG_DATA); }

    int selectedIndex() const { return selectedIndex_; }
    void setSelectedIndex(int i);
    const std::any* selectedItem() const;
    bool isSelectable() const { return selectable_; }
    void setIsSelectable(bool s) { selectable_ = s; if (!s) setSelectedIndex(-1); }

    int numRenderers() const { return int(renderers_.size()); }
    DefaultListItemRenderer* rendererAt(int i) const;

    // Called by a row that was tapped.
    void rendererTriggered(DefaultListItemRenderer& r);
    void dispose() override;

protected:
    void refreshViewPortItems() override;

private:
    std::shared_ptr<ArrayCollection> data_;
    LabelFunction labelFunction_;
    RendererFactory factory_;
    std::string rendererStyle_;
    std::vector<DefaultListItemRenderer*> renderers_;
    int selectedIndex_ = -1;
    bool selectable_ = true, dataDirty_ = true;
};

} // namespace engine
