/*
 * Builds a sale row of two labels, name and price. The price alone decides text colour and
 * background, once, in the constructor.
 */
#include "ui/elements/DiscoveryItem.h"

#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/Label.h"
#include "system/StringSupport.h"
#include "ui/elements/RowLook.h"
#include "ui/elements/TextColorScreens.h"
#include "ui/elements/Tools.h"

DiscoveryItem::DiscoveryItem(const std::string& name, int32_t price) {
    RowLook::UseRowLayout(*this, 0);

    // Strictly above the limit: 2000000 stays blue, 2000001 turns purple.
    const bool big = price > bigPrice;
    rowColor_ = big ? TextColorScreens::Purple->_color : blueColor;
    bgName_ = big ? "BG_Purple" : "BG_ActiveMission";
    for (const std::string& text : {name, StringSupport::PriceAddDots(price, " CR")}) {
        auto lab = Tools::CreateLabel(text, 9, rowColor_);
        // Half the row for each label, so prices line up from row to row.
        lab->setLayoutData(std::make_shared<engine::HorizontalLayoutData>(50));
        labels.push_back(addChild(lab));
    }
    setBackgroundSkin(Tools::CreateRowSkin(bgName_, 0.3));
}

DiscoveryItem::~DiscoveryItem() = default;
