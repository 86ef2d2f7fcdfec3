/*
 * Gives the station port pages their common behaviour: leaving for the station menu, finding the
 * cargo hold and capacity, formatting credits and setting a picture background. The lookups read
 * the global game state on each call and fall back to a default when the ship, save or settings
 * are absent.
 */
#include "ui/screens/PortScreen.h"

#include <memory>

#include "objects/Ships/Ship.h"
#include "objects/Ships/ShipInfo.h"
#include "base/GameAtlases.h"
#include "base/GameGlobals.h"
#include "system/Save/CargoData.h"
#include "system/Save/Save.h"
#include "system/Save/SettingsSave.h"
#include "ui/MarketMenu.h"
#include "ui/elements/MenuBackgroundWithImage.h"
#include "universe/Managers/ShipsManager.h"
#include "universe/Universe.h"

void PortScreen::unlock(const Achievement* achievement) {
    Universe* world = Universe::getInstance();
    if (achievement && world && world->hooks().unlockAchievement) world->hooks().unlockAchievement(achievement);
}

std::string PortScreen::Credits(int64_t amount, const std::string& suffix) {
    // Negating in unsigned arithmetic also handles the lowest int64_t, whose positive value does
    // not fit the signed type.
    const uint64_t magnitude = amount < 0 ? 0 - static_cast<uint64_t>(amount) : static_cast<uint64_t>(amount);
    const std::string digits = std::to_string(magnitude);
    std::string out = amount < 0 ? "-" : "";
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits still to write are a multiple of three: 1234567 has six
        // left at i = 1 and three at i = 4, giving 1,234,567. The i > 0 test prevents a leading
        // comma for a number such as 123.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out + suffix;
}

PortScreen::PortScreen(const std::string& titleKey) : ScreenFrame(titleKey) {}

PortScreen::~PortScreen() = default;

void PortScreen::leavePort(bool sound) {
    if (sound) PlayButton();
    go(MarketMenu::SCREEN_STATION_ID);
    HidePort();
}

void PortScreen::HidePort() {
    if (MarketMenu::_instance) MarketMenu::_instance->setVisible(false);
}

// The pointer is borrowed from the ship or the save, which keep ownership.
CargoData* PortScreen::Hold() {
    const auto& ship = ShipsManager::player_ship;
    if (ship && ship->info && ship->info->cargo) return ship->info->cargo.get();
    if (Save::current && Save::current->_cargo) return Save::current->_cargo.get();
    return nullptr;
}

int32_t PortScreen::FullCargo() {
    const auto& ship = ShipsManager::player_ship;
    return ship && ship->info ? ship->info->fullCargo() : 0;
}

bool PortScreen::Landscape() { return GameGlobals::save_settings ? GameGlobals::save_settings->_settings2.landscape : true; }

void PortScreen::usePicture(const std::string& name) {
    auto bg = std::make_shared<MenuBackgroundWithImage>(screenFits());
    bg->AddImage(name);
    backGroundImage = bg.get();
    setBackgroundSkin(bg);
}
