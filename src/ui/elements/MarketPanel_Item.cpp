/*
 * Builds a goods row, or the header above such rows, as four cells in one horizontal layout. The
 * constructor makes three text cells the same way for both kinds, then branches: captions and tab
 * skins for the header, an icon group and a row skin for goods. The demand level picks icon,
 * colour and skin through three static functions that share the same ranges. The fields only point
 * at children, so ClearFields resets them before the base class removes those children.
 */
#include "ui/elements/MarketPanel_Item.h"

#include "engine/Log.h"
#include "engine/display/Image.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/Label.h"
#include "base/GameAtlases.h"
#include "system/Events.h"
#include "system/StringSupport.h"
#include "ui/elements/Tools.h"

namespace {
std::string marketItemCaption(const char* key) {
    std::string t = Tools::Text(key);
    // A missing key leaves the caption blank and is logged, so the header still gets built.
    if (t.empty()) engine::Log::errorOnce(std::string("market header: language key missing: ") + key);
    return Tools::ToUpper(t);
}
} // namespace

const char* MarketPanel_Item::IconFor(int32_t demand) {
    switch (demand) {
    case 3: return "icon_demandHigh3";
    case 2: return "icon_demandHigh2";
    case 1: return "icon_demandHigh1";
    case -1: return "icon_demandLow1";
    case -2: return "icon_demandLow2";
    case -3: return "icon_demandLow3";
    default: return "icon_demandMed";
    }
}

uint32_t MarketPanel_Item::ColorFor(int32_t demand) {
    // The bounds mirror the cases of IconFor: a demand of 4 is not treated as 3 but gets blue here
    // and the medium icon there.
    if (demand >= 1 && demand <= 3) return greenColor;
    if (demand <= -1 && demand >= -3) return redColor;
    return blueColor;
}

const char* MarketPanel_Item::BackgroundFor(int32_t demand) {
    if (demand >= 1 && demand <= 3) return "BG_CompleteMission";
    if (demand <= -1 && demand >= -3) return "BG_FailedMission";
    return "BG_ActiveMission";
}

MarketPanel_Item::MarketPanel_Item(int32_t index, const std::string& name, int32_t cargo, int32_t price,
                                   int32_t demand, bool header)
    : isHeader_(header) {
    _index = index;
    auto l = std::make_shared<engine::HorizontalLayout>();
    l->setPadding(2);
    l->gap = 3;
    l->verticalAlign = engine::VerticalAlign::MIDDLE;
    setLayout(l);

    const uint32_t rowColor = header ? 0xFFFFFFFFu : ColorFor(demand);
    auto makeLabel = [&](const std::string& text) { return Tools::CreateLabel(text, 10, 0xFFFFFF, header); };

    cargoName = addChild(makeLabel(name));
    // A count of 0 shows as a dash, 12 as "12". In the header this text is replaced below.
    Cargo = addChild(makeLabel(cargo == 0 ? std::string("-") : std::to_string(cargo)));
    Price = addChild(makeLabel(StringSupport::PriceAddDots(price, "CR")));

    engine::FeathersControl* fourth = nullptr;
    if (header) {
        cargoName->setText(marketItemCaption("MarketNameHeader"));
        Cargo->setText(marketItemCaption("MarketCargoHeader"));
        Price->setText(marketItemCaption("MarketPriceHeader"));
        Demand = addChild(makeLabel(marketItemCaption("MarketActionHeader")));
        for (engine::Label* lab : {cargoName, Cargo, Demand, Price}) {
            auto skin = Tools::CreateInterfaceSkin("bg_tab_bg_white", 1);
            skin->setTouchable(false);
            lab->setBackgroundSkin(skin);
        }
        fourth = Demand;
    } else {
        auto group = std::make_shared<engine::LayoutGroup>();
        auto gl = std::make_shared<engine::HorizontalLayout>();
        gl->setPadding(0);
        gl->gap = 0;
        gl->horizontalAlign = engine::HorizontalAlign::CENTER;
        gl->verticalAlign = engine::VerticalAlign::MIDDLE;
        gl->requestedColumnCount = 1;
        gl->distributeWidths = false;
        group->setLayout(gl);
        if (auto icon = Tools::CreateIcon(GameAtlases::VECTOR_INTERFACE, IconFor(demand))) {
            double h = icon->height();
            // Brings the icon to a height of 16: one 64 high is scaled by 0.25. A height of 0 is
            // left alone, as it would divide by zero.
            if (h > 0) icon->setScale(16 / h);
            // The mask drops the top byte, so 0xFFD0E8A9 becomes 0xD0E8A9.
            icon->setColor(rowColor & 0xFFFFFFu);
            DemandIcon = group->addChild(icon);
        }
        iconLayoutG = addChild(group);
        auto bg = Tools::CreateRowSkin(BackgroundFor(demand), 0.3);
        imgBg = bg.get();
        setBackgroundSkin(bg);
        fourth = iconLayoutG;
    }

    cargoName->setLayoutData(std::make_shared<engine::HorizontalLayoutData>(35));
    Cargo->setLayoutData(std::make_shared<engine::HorizontalLayoutData>(20));
    Price->setLayoutData(std::make_shared<engine::HorizontalLayoutData>(25));
    // Both branches have set the fourth cell by now; its 20 brings the shares 35, 20 and 25 to
    // 100.
    fourth->setLayoutData(std::make_shared<engine::HorizontalLayoutData>(20));

    for (engine::Label* lab : {cargoName, Cargo, Price}) Tools::SetLabelColor(lab, rowColor);
}

MarketPanel_Item::~MarketPanel_Item() = default;

void MarketPanel_Item::OnRowTap() {
    // The header keeps the touch listener of the base class, so its tap arrives and ends here.
    if (isHeader_) return;
    DispatchRowEvent(Events::MARKET_ITEM_SELECTED, MarketItemSelection{_index});
}

void MarketPanel_Item::ClearFields() {
    // Demand is null in a goods row, hence the check.
    for (engine::Label* lab : {cargoName, Cargo, Price, Demand})
        if (lab) lab->setBackgroundSkin(nullptr);
    DemandIcon = nullptr;
    cargoName = Cargo = Price = Demand = nullptr;
    iconLayoutG = nullptr;
    imgBg = nullptr;
}
