// Gallery entries of the title side button, the menu background and the save-slot rows.
#include <memory>

#include "GalleryRows.h"
#include "system/Save/CargoData.h"
#include "system/Save/ExtraData.h"
#include "system/Save/ProgressData.h"
#include "system/Save/Save.h"
#include "ui/elements/MenuBackgroundWithImage.h"
#include "ui/elements/SaveSlotPanel.h"
#include "ui/elements/SideButton.h"

namespace {

// Six sample widgets are offered to the gallery by GalleryAdd objects at namespace scope, each
// pairing a caption with a lambda that builds its widget. The save-slot entries with play data get
// their Save from the helper below, which fills play time, balance, save time and last system; the
// empty and damaged ones start from a default Save.
std::shared_ptr<Save> galleryHGame(double seconds, uint32_t balance, const char* system) {
    auto g = std::make_shared<Save>();
    g->_progress->timeSpentInGame = seconds;
    g->_cargo->balance = balance;
    g->_extra->saveTime = seconds > 0 ? 1.7e12 : 0;
    g->_extra->lastVisitedSystem = system;
    return g;
}

// The balance of 3000000000 lies above the signed 32-bit limit of 2147483647 yet fits uint32_t,
// and 3725 seconds are 1 h 2 min 5 s.
gallery::GalleryAdd galleryHSlotPlayed("SaveSlotPanel: played", [] {
    return std::make_shared<SaveSlotPanel>(0, galleryHGame(3725, 3000000000u, "Sol"));
});
gallery::GalleryAdd galleryHSlotEmpty("SaveSlotPanel: empty", [] {
    return std::make_shared<SaveSlotPanel>(1, std::make_shared<Save>());
});
gallery::GalleryAdd galleryHSlotCloud("SaveSlotPanel: cloud", [] {
    return std::make_shared<SaveSlotPanel>(SaveSlotPanel::CloudIndex, galleryHGame(360000, 48200, "Alpha Centauri"));
});
gallery::GalleryAdd galleryHSlotDamaged("SaveSlotPanel: damaged", [] {
    auto g = std::make_shared<Save>();
    g->damaged = true;
    return std::make_shared<SaveSlotPanel>(2, g);
});
gallery::GalleryAdd galleryHSideButton("SideButton: play", [] {
    return std::make_shared<SideButton>("MenuPlayBTN", "", 1, "Play", 300);
}, 320);
gallery::GalleryAdd galleryHBackground("MenuBackgroundWithImage", [] {
    auto bg = std::make_shared<MenuBackgroundWithImage>();
    // The height is set here because the page loop assigns controls a width only.
    bg->setSize(600, 60);
    return bg;
});

} // namespace
