#include "ui/screens/TileList.h"

#include "base/Platform.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "data/PlanetType.h"
#include "ui/GameMenu.h"
#include "ui/elements/Tools.h"

using namespace engine;

TileList::TileList(const std::string& titleKey) : ShipMenuPage(titleKey) {
    setHeaderForm(HeaderForm::Back, "MenuReturn");
    onHeaderButton = [this] { backButton_triggeredHandler(); };
}

TileList::~TileList() = default;

bool TileList::IsStarType(const PlanetType& type) { return type._id >= PlanetType::StarM_RedDwarf->_id; }

void TileList::buildPage() {
    usePlainPage(4, 4);
    SetData(Items());
}

void TileList::SetData(const std::vector<std::string>& names) {
    releaseBuilt();
    tiles = names;
    std::shared_ptr<LayoutGroup> row;
    for (size_t i = 0; i < names.size(); ++i) {
        if (i % 3 == 0) {
            row = Tools::CreateColumnLayout(3, true, true, "left");
            row->setHeight(48);
            layouts.push_back(addItem(row));
        }
        auto cell = Tools::CreateRowLayout(1, 0, 0, "center", true);
        if (auto skin = Tools::CreateRowSkin("BG_NonActiveMission", 0.3)) cell->setBackgroundSkin(skin);
        auto label = Tools::CreateLabel(names[i], 10, 0xFFFFFFFF);
        TextFormat f = label->fontStyles();
        f.font = Platform::Console2_name;
        label->setFontStyles(f);
        labels.push_back(label.get());
        cell->addChild(label);
        row->addChild(cell);   // the row disposes its cells
    }
    // Complete the last row so the tiles keep their width.
    while (row && row->numChildren() % 3 != 0) row->addChild(Tools::CreateRowLayout(1, 0, 0, "center", true));
}

void TileList::backButton_triggeredHandler() { go(GameMenu::SCREEN_DISCOVERIES_ID); }

std::vector<std::string> StarsScreen::Items() const {
    std::vector<std::string> out;
    for (const PlanetType& t : PlanetType::Enum)
        if (IsStarType(t)) out.push_back(t._typeName);
    return out;
}

std::vector<std::string> PlanetsScreen::Items() const {
    std::vector<std::string> out;
    for (const PlanetType& t : PlanetType::Enum)
        if (!IsStarType(t)) out.push_back(t._typeName);
    return out;
}
