/*
 * Builds one line of the body-type list entirely in its constructor, either the captions or the
 * facts of one type. The save decides whether the type counts as found, and that answer picks both
 * the text colour and the background skin. All five texts are prepared first; the orientation
 * setting then decides how many become labels. Nothing here refreshes a row, so it keeps showing
 * the state of the moment it was built.
 */
#include "ui/elements/StarPlanetDiscoveryItem.h"

#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/Label.h"
#include "data/PlanetType.h"
#include "base/GameGlobals.h"
#include "system/Save/ExtraData.h"
#include "system/Save/Save.h"
#include "system/Save/SettingsSave.h"
#include "system/StringSupport.h"
#include "data/TextColor.h"
#include "ui/elements/RowLook.h"
#include "ui/elements/Tools.h"

// The bounds are inclusive and tested from the rarest up, so their order matters: 150 gives Rare4,
// 151 gives Rare3, and anything above 75000 is Rare1. Zero or a negative weight lands in Rare5.
const char* StarPlanetDiscoveryItem::RarityKey(int32_t chance) {
    if (chance <= 15) return "PlanetsStarsDiscRare5";
    if (chance <= 150) return "PlanetsStarsDiscRare4";
    if (chance <= 15000) return "PlanetsStarsDiscRare3";
    if (chance <= 75000) return "PlanetsStarsDiscRare2";
    return "PlanetsStarsDiscRare1";
}

std::string StarPlanetDiscoveryItem::PayText(int32_t costDisc, int32_t costLifeZone) {
    if (costDisc == costLifeZone) return StringSupport::PriceAddDots(costDisc, " CR");
    return StringSupport::PriceAddDots(costDisc, "") + "-" + StringSupport::PriceAddDots(costLifeZone, " CR");
}

bool StarPlanetDiscoveryItem::IsDiscovered(const PlanetType& type) {
    auto save = Save::current;
    // The negative index is refused before the cast, because -1 would turn into 4294967295 as an
    // unsigned number.
    if (!save || !save->_extra || type.index < 0) return false;
    const auto n = static_cast<uint32_t>(type.index);
    // Ids above Asteroids are stars. Stars and planets are looked up separately, so the same index
    // can mean one of each.
    return type._id > PlanetType::Asteroids->_id ? save->_extra->GetStarDiscover(n)
                                                 : save->_extra->GetPlanetDiscover(n);
}

StarPlanetDiscoveryItem::StarPlanetDiscoveryItem(const PlanetType* type, bool header) {
    RowLook::UseRowLayout(*this, 0);
    // The first and last cells keep off the row's edges (its coloured bar at
    // the left): a name that fills its column no longer touches them.
    if (auto* row = dynamic_cast<engine::HorizontalLayout*>(layout().get()))
        row->paddingLeft = row->paddingRight = kSidePadding;

    // A null type makes a header even when header is false, which is what lets the other branch
    // dereference type freely.
    const bool dataRow = !header && type;
    std::vector<std::string> texts;
    if (!dataRow) {
        texts = {Tools::Text("PlanetsStarsDiscName"), Tools::Text("PlanetsStarsDiscType"),
                 Tools::Text("PlanetsStarsDiscRareHeader"), Tools::Text("PlanetsStarsDiscHeader"),
                 Tools::Text("RewardHeader")};
        rowColor_ = 0xFFFFFFFFu;
    } else {
        const bool star = type->_id > PlanetType::Asteroids->_id;
        const bool found = IsDiscovered(*type);
        texts = {type->Name(), Tools::Text(star ? "SystemObjectsTypeStar" : "SystemObjectsTypePlanet"),
                 Tools::Text(RarityKey(type->chance)),
                 Tools::Text(found ? "PlanetsStarsDiscFound" : "PlanetsStarsDiscNotFound"),
                 PayText(type->costDisc, type->costLifeZone)};
        rowColor_ = found ? blueColor : TextColor::Red._color;
        bgName_ = found ? "BG_ActiveMission" : "BG_FailedMission";
    }
    const bool landscape = !GameGlobals::save_settings || GameGlobals::save_settings->_settings2.landscape;
    const double widths[5] = {35, 20, 18, 20, 25};
    // Portrait leaves out the fifth column, the pay, though its text was prepared. Without loaded
    // settings the row is laid out as landscape.
    const std::size_t columns = landscape ? 5 : 4;
    for (std::size_t i = 0; i < columns; ++i) {
        auto lab = Tools::CreateLabel(texts[i], 9, rowColor_);
        lab->setLayoutData(std::make_shared<engine::HorizontalLayoutData>(widths[i]));
        // A long name ("Gas giant with ammonia-based life") takes a second line
        // in its column on narrower windows rather than running past it.
        lab->setWordWrap(true);
        labels.push_back(addChild(lab));
    }
    if (dataRow) {
        setBackgroundSkin(Tools::CreateRowSkin(bgName_, 0.3));
    } else {
        // The header has no background and takes no touches.
        removeEventListener(engine::EventType::TOUCH, this);
    }
}

StarPlanetDiscoveryItem::~StarPlanetDiscoveryItem() = default;
