/*
 * Declares a control whose setters record a value and invalidate, leaving the work to draw().
 * Style setters first ask canSetStyle() and change nothing when it refuses. The items and the skin
 * are held by shared pointers, while the title field and the skin on show are also reached through
 * plain pointers.
 */
#pragma once
// A bar with a centred title and items at its left and right ends.
#include <memory>
#include <string>
#include <vector>

#include "engine/text/TextFormat.h"
#include "engine/ui/FeathersControl.h"
#include "engine/ui/LayoutTypes.h"

namespace engine {

class TextField;

class Header : public FeathersControl {
public:
    Header();
    ~Header() override;
    const char* styleClassName() const override { return "Header"; }

    const std::string& title() const { return title_; }
    void setTitle(std::string t);
    void setLeftItems(std::vector<std::shared_ptr<DisplayObject>> items);
    void setRightItems(std::vector<std::shared_ptr<DisplayObject>> items);
    // Returned by reference, so the contents change with the next setLeftItems().
    const std::vector<std::shared_ptr<DisplayObject>>& leftItems() const { return left_; }
    const std::vector<std::shared_ptr<DisplayObject>>& rightItems() const { return right_; }
    void setBackgroundSkin(std::shared_ptr<DisplayObject> skin);
    void setFontStyles(const TextFormat& f);
    void setPadding(double p) { if (canSetStyle("padding")) { padding_ = p; invalidate(INVALIDATION_FLAG_STYLES); } }
    void setGap(double g) { if (canSetStyle("gap")) { gap_ = g; invalidate(INVALIDATION_FLAG_STYLES); } }
    void setTitleAlign(HorizontalAlign a) { if (canSetStyle("titleAlign")) { titleAlign_ = a; invalidate(INVALIDATION_FLAG_STYLES); } }
    // Null until initialize() has run.
    TextField* titleField() const { return field_; }
    const TextFormat& fontStyles() const { return fontStyles_; }
    const std::shared_ptr<DisplayObject>& backgroundSkin() const { return backgroundSkin_; }
    void setDisabledFontStyles(const TextFormat& f) { if (canSetStyle("disabledFontStyles")) disabledFontStyles_ = f; }
    double padding() const { return padding_; }
    double gap() const { return gap_; }
    double titleGap() const { return titleGap_; }
    void setTitleGap(double g) { if (canSetStyle("titleGap")) { titleGap_ = g; invalidate(INVALIDATION_FLAG_STYLES); } }
    // Room for the system status bar above the title on devices that draw over it.
    bool useExtraPaddingForOSStatusBar() const { return statusBarPadding_; }
    void setUseExtraPaddingForOSStatusBar(bool u) { statusBarPadding_ = u; invalidate(INVALIDATION_FLAG_STYLES); }

    void dispose() override;
    // A bar without height (an empty header) takes no touch, whatever its skin.
    DisplayObject* hitTest(const Point& p) override;

protected:
    void initialize() override;
    void draw() override;

private:
    std::string title_;
    TextFormat fontStyles_;
    // Both lists are in reading order, left to right; the last right item sits against the right
    // padding.
    std::vector<std::shared_ptr<DisplayObject>> left_, right_;
    std::shared_ptr<DisplayObject> backgroundSkin_;
    // Points into backgroundSkin_ once drawn and owns nothing. It is null from a change of skin
    // until the next draw().
    DisplayObject* currentBackground_ = nullptr;
    TextField* field_ = nullptr;
    TextFormat disabledFontStyles_;
    // padding_ applies to all four sides. gap_ follows each item, so it also parts the items from
    // the title.
    double padding_ = 0, gap_ = 0, titleGap_ = 0;
    bool statusBarPadding_ = false;
    // LEFT puts the title just after the left items and RIGHT just before the right ones.
    HorizontalAlign titleAlign_ = HorizontalAlign::CENTER;
};

} // namespace engine
