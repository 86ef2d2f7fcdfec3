/*
 * Builds the page that describes one celestial body taken from GameMenu: a description in the
 * first column and a table of its properties in the second. TableRows turns the body's record into
 * coloured name and value rows, with CraftShares and ToPercent preparing the percentages, and
 * buildPage only lays those rows out. The body and its scanned flag have to be set in GameMenu
 * before the page is built; dispose clears the body again.
 */
#include "ui/screens/PlanetInfoScreen.h"

#include <cmath>

#include "base/GameAtlases.h"
#include "engine/display/Image.h"
#include "engine/io/NumberFormat.h"
#include "engine/ui/Label.h"
#include "engine/ui/VerticalLayout.h"
#include "data/AtmosphereType.h"
#include "data/Composition.h"
#include "data/CompositionType.h"
#include "data/VulcanismType.h"
#include "data/PlanetType.h"
#include "system/CraftMaterials/CraftMaterial.h"
#include "objects/Materials/CraftMaterialComposition.h"
#include "system/chances/PlanetConfig.h"
#include "ui/elements/ColumnsLayout.h"
#include "ui/elements/MenuBackgroundWithImage.h"
#include "ui/elements/Tools.h"
#include "ui/GameMenu.h"

using namespace engine;

PlanetInfoScreen::PlanetInfoScreen() : ShipMenuPage("PlanetScreen") {
    setHeaderForm(HeaderForm::Return, "MenuClose");
    onHeaderButton = [this] { closeButton_triggeredHandler(); };
}

PlanetInfoScreen::~PlanetInfoScreen() = default;

// Shares up to and including 1 are fractions and become percentages with one decimal: 0.1234 gives
// floor(123.4 + 0.5) / 10 = 12.3. Larger values are taken as percentages already and pass through
// unrounded.
std::string PlanetInfoScreen::ToPercent(double share) {
    const double p = share <= 1 ? std::floor(share * 1000 + 0.5) / 10 : share;
    return NumberFormat::toString(p);
}

std::vector<double> PlanetInfoScreen::CraftShares(const std::vector<const CraftMaterial*>& materials) {
    // Each material's rarity is its share; the noise of amplitude 0 only
    // normalises them, and still draws once a material from the shared stream.
    std::vector<CraftMaterialComposition> list;
    list.reserve(materials.size());
    // A null material keeps its place with rarity 0 instead of being skipped, because TableRows
    // pairs the shares with the materials by index.
    for (const CraftMaterial* m : materials) list.emplace_back(m ? m->_typeName : std::string(), m ? m->_rare : 0);
    CraftMaterialComposition::AddNoise(list, 0);
    std::vector<double> shares;
    shares.reserve(list.size());
    for (const CraftMaterialComposition& c : list) shares.push_back(c.percent);
    return shares;
}

std::vector<PlanetInfoScreen::Row> PlanetInfoScreen::TableRows(const PlanetConfig& body, bool scanned) {
    constexpr uint32_t white = 0xFFFFFFFF;
    // Type ids from the red dwarf upward count as stars, so a planet type given an id in that
    // range would lose its gravity row and show its contents unscanned. A body without a type is
    // not a star.
    const bool star = body.type && body.type->_id >= PlanetType::StarM_RedDwarf->_id;
    std::vector<Row> rows;
    rows.push_back({Text("PlanetInfoName"), body.fullName.empty() ? body.shortName : body.fullName, white});
    rows.push_back({Text("PlanetInfoType"), body.type ? body.type->Name() : "", white});
    rows.push_back({Text("PlanetInfoTemp"), std::to_string(body.temperature) + "K", white});
    if (!star) rows.push_back({Text("planetInfoGravity"), NumberFormat::toString(std::round(body.gravity * 100) / 100) + "G", white});
    rows.push_back({Text("PlanetInfoVolcanism"), body._prop_Vulcanism ? body._prop_Vulcanism->Name() : "", white});
    rows.push_back({Text("PlanetInfoAtmosphereType"), body._prop_AtmosphereType ? body._prop_AtmosphereType->Name() : "", white});
    // Adds one row per entry, with the caption on the first alone: three gases give one captioned
    // row and two with an empty name. When nothing can be listed a single row takes their place,
    // saying that there is none on a scanned body or that a scan is required on an unscanned one.
    auto section = [&](const char* key, const std::vector<std::pair<std::string, double>>& list, uint32_t colour) {
        if (!list.empty() && (scanned || star)) {
            for (size_t i = 0; i < list.size(); ++i)
                rows.push_back({i == 0 ? Text(key) : "", list[i].first + " " + ToPercent(list[i].second) + "%", colour});
        } else {
            rows.push_back({Text(key), Text(scanned ? "AtmosphereNotExist" : "ScanReq"), colour});
        }
    };
    auto named = [](const std::vector<Composition>& list) {
        std::vector<std::pair<std::string, double>> out;
        for (const Composition& c : list) out.emplace_back(c.type ? c.type->Name() : "", c.percent);
        return out;
    };
    section("PlanetInfoAtmosphere", named(body._prop_Atmosphere), 0xFF51ADD2);
    section("PlanetInfoComposition", named(body._prop_Composition), 0xFFE1974F);
    std::vector<std::pair<std::string, double>> craft;
    // Same condition as in section, so the shares are computed only when they will be shown.
    // CraftShares draws from the shared random stream, and calling it for a hidden list would
    // shift the later draws.
    if (!body._prop_CraftMaterials.empty() && (scanned || star)) {
        const auto shares = CraftShares(body._prop_CraftMaterials);
        for (size_t i = 0; i < shares.size(); ++i)
            craft.emplace_back(body._prop_CraftMaterials[i] ? body._prop_CraftMaterials[i]->Name() : "", shares[i]);
    }
    section("PlanetInfoMaterials", craft, 0xFF80BD7E);
    return rows;
}

void PlanetInfoScreen::buildPage() {
    useEdgePaddings();
    auto layout = std::make_shared<VerticalLayout>();
    layout->horizontalAlign = HorizontalAlign::JUSTIFY;
    layout->verticalAlign = VerticalAlign::TOP;
    layout->gap = 10;
    setLayout(layout);
    auto background = std::make_shared<MenuBackgroundWithImage>(screenFits());
    background->AddImage("discoveries");
    setBackgroundSkin(background);
    columnLayout = addItem(std::make_shared<ColumnsLayout>(Columns(), "justify", "justify"));
    const GameMenu* menu = GameMenu::_instance;
    const auto body = menu ? menu->planetInfoObject : nullptr;
    // Covers a missing menu as well, since body is null then too; the use of menu further down
    // relies on this return.
    if (!body) {
        auto none = std::make_shared<Label>();
        none->setText(Text("ScanReq"));
        labels.push_back(none.get());
        columnLayout->addChildToColumn(none, 0);
        return;
    }
    auto heading = CreateHeader(Text("PlanetInfoDescription"), InterfaceTexture("bg_blue_small"), 1);
    FitColumn(*heading, Columns());
    columnLayout->addChildToColumn(heading, 0);
    auto description = std::make_shared<Label>();
    description->setWordWrap(true);
    description->setPadding(10);
    // Without the icon the description simply keeps no background.
    if (auto skin = Tools::CreateIcon(GameAtlases::VECTOR_SPRITES, "BG_NonActiveMission")) {
        skin->setAlpha(0.3);
        description->setBackgroundSkin(skin);
    }
    description->setText(body->type ? body->type->Description() : "");
    FitColumn(*description, Columns());
    labels.push_back(description.get());
    columnLayout->addChildToColumn(description, 0);
    auto titles = CreateLayoutContent({Text("planetInfoParam"), Text("planetInfoValue")}, true,
                                      InterfaceTexture("bg_tab_bg"), 1, 0xFFFFD270, 9);
    FitColumn(*titles, Columns());
    columnLayout->addChildToColumn(titles, 1);
    for (const Row& r : TableRows(*body, menu->planetInfoScanned)) {
        auto row = CreateLayoutContent({r.name, r.value}, true, nullptr, 1, r.colour, 8);
        FitColumn(*row, Columns());
        columnLayout->addChildToColumn(row, 1);
    }
}

void PlanetInfoScreen::closeButton_triggeredHandler() { closeShipMenu(); }

void PlanetInfoScreen::dispose() {
    // A repeated call must stop here, or it would clear a body chosen in the meantime for another
    // page.
    if (isDisposed()) return;
    releaseBuilt();
    if (columnLayout) columnLayout->Destroy();
    columnLayout = nullptr;
    // The next page shows the scan notice unless a body is set again first.
    if (GameMenu::_instance) GameMenu::_instance->planetInfoObject = nullptr;
    ShipMenuPage::dispose();
}
