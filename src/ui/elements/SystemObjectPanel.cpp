/*
 * Turns one object of the star system into a list row and keeps its distance current. The
 * constructor finds the object's kind by trying casts in turn, which settles the icon, first line,
 * colours and targetType, then builds the labels and calls Update(). From then on Update() and
 * OnRowTap() reach the object only through targetObject(), which checks that it is still the one
 * the row was made for. Update() reports a row that should go by raising killMe; it doesn't remove
 * the row itself.
 */
#include "ui/elements/SystemObjectPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/Convert.h"
#include "engine/display/Image.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/Label.h"
#include "objects/GameObject.h"
#include "objects/ui/EventPoint.h"
#include "objects/CargoBox.h"
#include "objects/Planets/PlanetNew.h"
#include "objects/Planets/PlanetSputAst.h"
#include "data/PlanetType.h"
#include "data/NPCType.h"
#include "objects/Ships/Ship.h"
#include "objects/Ships/ShipInfo.h"
#include "data/ShipLevel.h"
#include "system/ShipType.h"
#include "objects/Stations/Gates.h"
#include "objects/Stations/StationOrbital.h"
#include "base/screen.h"
#include "base/GameAtlases.h"
#include "system/CraftMaterials/CraftMaterial.h"
#include "system/Events.h"
#include "system/SystemEvents/StarSystemEventType.h"
#include "base/lang.h"
#include "data/GoodsType.h"
#include "ui/elements/RowLook.h"
#include "universe/Managers/ShipsManager.h"
#include "ui/elements/TextColorScreens.h"
#include "ui/elements/Tools.h"

// The event kind is compared by address with the shared type constants. Kinds other than
// PirateMission and Arena show the marker's level in brackets. When the object is no marker, line
// is left as it was.
bool SystemObjectPanel::EventMarkerLine(const GameObject& object, std::string& line) {
    const auto* marker = dynamic_cast<const EventPoint*>(&object);
    if (!marker) return false;
    const std::string head = lang::textOr("SystemObjectsEvent", "");
    if (marker->type == &StarSystemEventType::PirateMission)
        line = head + lang::textOr("MissionTargetEvent", "");
    else if (marker->type == &StarSystemEventType::Arena)
        line = head + " [" + lang::textOr("Arena_Event", "") + "]";
    else
        line = head + " [" + lang::textOr("SystemObjectsEventLevel", "") + ": " + std::to_string(marker->Level) + "]";
    return true;
}

namespace {
// Gives "name [type] [level]", with the wanted tag after the name for pirates. Three ship types
// never show their own name, only the unknown-ship text and a length. A ship without a type or
// level still gets its pair of brackets, left empty.
std::string systemObjectShipLine(const Ship& ship) {
    std::string name = ship.Name;
    if (ship.type == ShipType::SARF_SCOUT) name = Tools::Text("UnknownShipType") + " 32m";
    else if (ship.type == ShipType::ANGLER_B) name = Tools::Text("UnknownShipType") + " 30m";
    else if (ship.type == ShipType::ANGLER_MOTHER) name = Tools::Text("UnknownShipType") + " 220m";
    if (ship.behaivor == &NPCType::Pirate) name += " [" + Tools::Text("WantedStatus") + "]";
    std::string typeName = ship.type ? ship.type->Name().value_or("") : "";
    std::string levelName = ship.Level ? ship.Level->Name() : "";
    return name + " [" + typeName + "] [" + levelName + "]";
}
} // namespace

SystemObjectPanel::SystemObjectPanel(const std::shared_ptr<GameObject>& object) {
    color_ = TextColorScreens::Blue;
    std::string icon = "icon_ship";
    bgName_ = "BG_ActiveMission";
    std::string line1;
    // With a null object targetType stays -1 and the first line stays empty; the first Update()
    // that finds a living player then marks the row killMe.
    if (object) {
        target_ = object;
        targetId_ = object->_id;
        std::string eventLine;
        // The first cast that fits wins, and targetType records it: 0 ship, 1 planet or star, 2
        // station or gate, 3 cargo box, 4 event marker. Update() and targetObject() branch on
        // these numbers, so they must change together.
        if (auto* ship = dynamic_cast<Ship*>(object.get())) {
            targetType = 0;
            line1 = systemObjectShipLine(*ship);
            const NPCType* b = ship->behaivor;
            if (b == &NPCType::Pirate || b == &NPCType::Enemy || b == &NPCType::Angler) {
                bgName_ = "BG_FailedMission";
                color_ = TextColorScreens::Red;
            } else if (b == &NPCType::LawForces || b == &NPCType::Ally || b == &NPCType::Mercenary) {
                bgName_ = "BG_CompleteMission";
                color_ = TextColorScreens::Green;
            }
        } else if (auto* body = dynamic_cast<PlanetSputAst*>(object.get())) {
            targetType = 1;
            icon = "icon_discovery";
            const PlanetType* pt = body->planet ? body->planet->planetType : nullptr;
            // Ids below StarM_RedDwarf are planets. A body without type data is captioned as a
            // planet too, with empty brackets after its name.
            bool planet = pt && pt->_id < PlanetType::StarM_RedDwarf->_id;
            line1 = Tools::Text(planet || !pt ? "PlanetType" : "StarType") + " " + body->Name + " [" +
                    (pt ? pt->Name() : std::string()) + "]";
        } else if (dynamic_cast<StationOrbital*>(object.get())) {
            targetType = 2;
            icon = "icon_station";
            line1 = Tools::Text("StationType") + " " + object->Name;
        } else if (auto* gate = dynamic_cast<Gates*>(object.get())) {
            targetType = 2;
            icon = "icon_station";
            line1 = Tools::Text("GateOnMap") + " [" + Tools::Text("GatesDestination") + " " + gate->destination + "] ";
        } else if (auto* box = dynamic_cast<CargoBox*>(object.get())) {
            targetType = 3;
            icon = "icon_cargo";
            // The contents are noted now because targetObject() compares them later to notice a
            // box that was reused.
            boxType_ = box->_cargoType;
            boxMaterial_ = box->_isMaterial;
            std::string what;
            if (box->_isMaterial) {
                if (const CraftMaterial* m = CraftMaterial::getByName(box->_cargoType)) what = m->Name();
            } else if (const GoodsType* g = GoodsType::getByName(box->_cargoType)) {
                what = g->Name();
            }
            if (what.empty()) what = box->_cargoType; // an unknown name still shows something
            line1 = Tools::Text(box->_isMaterial ? "MaterialBoxType" : "CargoBoxType") + " [" +
                    std::to_string(box->_cargoCount) + "] " + what;
        } else if (EventMarkerLine(*object, eventLine)) {
            targetType = 4;
            icon = "icon_signal";
            bgName_ = "BG_Purple";
            color_ = TextColorScreens::Purple;
            line1 = eventLine;
        }
    }

    RowLook::UseRowLayout(*this, 0);

    auto* iconGroup = addChild(Tools::CreateRowLayout(1, 0, 5, "left", true));
    iconGroup->setTouchable(false);
    if (auto img = Tools::CreateIcon(GameAtlases::VECTOR_SPRITES, icon)) {
        double w = img->width();
        // Brings any icon to a width of 18: one 36 wide is scaled by 0.5. The check above avoids
        // dividing by a zero width.
        if (w > 0) img->setScale(18 / w);
        Icon = iconGroup->addChild(img);
    }
    auto* textGroup = addChild(Tools::CreateRowLayout(2, 2, 3, "left", true));
    textGroup->setTouchable(false);
    Line1 = textGroup->addChild(Tools::CreateLabel(line1, 9, color_->_color));
    Line2 = textGroup->addChild(Tools::CreateLabel("", 9, color_->_color));

    setBackgroundSkin(Tools::CreateRowSkin(bgName_, 0.3));
    // Fills the second line, created empty above, so it has to come after the labels exist.
    // Without a living player Update() returns early and the line stays blank until a later call.
    Update();
}

SystemObjectPanel::~SystemObjectPanel() = default;

// Locks the weak pointer and then checks identity, since a live pointer alone isn't proof: the
// object may be disposed or carry another id by now. Callers get null for any mismatch and must
// test for it.
std::shared_ptr<GameObject> SystemObjectPanel::targetObject() const {
    auto sp = target_.lock();
    if (!sp || sp->_id != targetId_ || sp->isDisposed()) return nullptr;
    if (targetType == 3) {
        auto* box = dynamic_cast<CargoBox*>(sp.get());
        if (!box || box->_cargoType != boxType_ || box->_isMaterial != boxMaterial_) return nullptr;
        // A box that has left this list may still be held in memory with its old id and contents,
        // so being listed here is the last condition for it to count as present.
        auto& boxes = CargoBox::Boxes;
        bool handedOut = std::any_of(boxes.begin(), boxes.end(), [&](const auto& b) { return b.get() == box; });
        if (!handedOut) return nullptr;
    }
    return sp;
}

// Meant to be called repeatedly. It only ever raises killMe and never lowers it, so a ship that
// comes back into range doesn't revive its row. With no player ship, or a dying one, the row is
// left untouched rather than marked.
void SystemObjectPanel::Update() {
    if (destroyed()) return;
    auto player = ShipsManager::player_ship;
    if (!player || player->killMe) return;
    int32_t distance = 0;
    auto target = targetObject();
    if (!target || target->killMe) {
        // The distance stays 0 on this path, so a row whose object is gone reads 0 ls until it is
        // taken away.
        killMe = true;
    } else {
        double scale = screen::systemScale;
        distance = engine::toInt32(static_cast<double>(GameObject::Distance(player.get(), target.get())) / scale);
        // The limit itself is still in range: with SensorsDistance 500, a gap of 5000 at a
        // systemScale of 10 gives 500 and stays, while 501 goes. Planets, stations, gates and
        // event markers stay listed at any distance.
        if ((targetType == 0 || targetType == 3) && player->info && distance > player->info->SensorsDistance)
            killMe = true;
    }
    if (Line2) Line2->setText(Tools::Text("Distance") + ": " + std::to_string(distance) + " ls");
}

void SystemObjectPanel::OnRowTap() {
    // Resolved again at the tap, because the object may have gone since the last Update(); in that
    // case no event is sent.
    auto target = targetObject();
    if (!target) return;
    DispatchRowEvent(Events::SYSTEM_OBJECT_SELECTED, SystemObjectSelection{target, targetId_});
}

// Once target_ is reset, targetObject() returns null, so a late tap sends nothing.
void SystemObjectPanel::ClearFields() {
    target_.reset();
    Icon = nullptr;
    Line1 = Line2 = nullptr;
}
