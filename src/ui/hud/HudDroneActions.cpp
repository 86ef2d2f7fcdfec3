/*
 * Handles two HUD buttons by name; Handle returns false for a name it does not own, so the caller
 * can try another group. Both actions describe the needed module in a readiness row and switch
 * something on only when the verdict is good. The collectors leave the test to ui.ModuleReady,
 * while the spectrum evaluates it here, because closing an open panel must work whatever state the
 * module is in. The external-device menu is hidden at the end in either case, even after a
 * refusal.
 */
#include "ui/hud/HudDroneActions.h"

#include "objects/Ships/Ship.h"
#include "base/screen.h"
#include "sound/EffectsSound.h"
#include "system/modules/ModuleSubType.h"
#include "data/ButtonNames.h"
#include "ui/CargoBoxPanel.h"
#include "ui/ModuleReadiness.h"
#include "ui/RoundMenu.h"
#include "ui/Spectrum.h"
#include "data/TextColor.h"
#include "ui/HudSupport.h"
#include "ui/inGameUI.h"
#include "universe/Managers/ShipsManager.h"

bool HudDroneActions::Handle(inGameUI& ui, const std::string& name) {
    if (name == ButtonNames::BUTTON_ACTION_SPECTRUM) ToggleSpectrum(ui);
    else if (name == ButtonNames::BUTTON_DRONE_COLLECTORS) DroneCollectors(ui);
    else return false;
    return true;
}

void HudDroneActions::ToggleSpectrum(inGameUI& ui) {
    ModuleReadiness::Row row;
    row.category = &ModuleSubType::SpectrumAnalyzer;
    row.threshold = 0.7;
    row.kind = "noSpectrum";
    ModuleReadiness::Verdict verdict = ModuleReadiness::Verdict::Ready;
    // Without a player ship the test passes (the flags keep their start values).
    if (Ship* ship = ShipsManager::player_ship.get()) verdict = ModuleReadiness::Evaluate(ui.work, *ship, row);
    if (Spectrum* sp = ui.spectrum) {
        // The panel's position doubles as its open flag: spectrumY equal to the screen height
        // means closed. With a height of 1080 and a heightView of 300, opening sets 780 and the
        // next press sets 1080 again. The comparison is exact, so closing has to store the height
        // itself.
        if (sp->spectrumY == static_cast<double>(screen::height)) {
            if (verdict != ModuleReadiness::Verdict::Ready) {
                ui.AddMessage(ModuleReadiness::Text(verdict, row), 2, &TextColor::Red, row.kind);
            } else {
                sp->spectrumY = screen::height - sp->heightView;
                HudSupport::Play(EffectsSound::scannerBg, 9999999);
            }
        } else {
            HudSupport::Stop(EffectsSound::scannerBg);
            sp->spectrumY = screen::height;
        }
    }
    if (ui.externalMenu) ui.externalMenu->Hide();
}

void HudDroneActions::DroneCollectors(inGameUI& ui) {
    Ship* ship = HudSupport::LivePlayer();
    if (ship && ship->info && ship->modules) {
        ModuleReadiness::Row row;
        row.category = &ModuleSubType::CargoDroneController;
        row.threshold = 0.1;
        row.kind = "scanErr";
        if (ui.ModuleReady(*ship, row)) {
            // The mode is flipped first, so the message and sound below follow the new value: off
            // before the press gives DronesAutoOn.
            CargoBoxPanel::AutoDronesMode = !CargoBoxPanel::AutoDronesMode;
            if (!CargoBoxPanel::AutoDronesMode) {
                ui.AddMessage(HudSupport::Text("DronesAutoOff"), 2, &TextColor::Red, "dronesAuto");
                HudSupport::Play(EffectsSound::PowerOff, 0);
            } else {
                ui.AddMessage(HudSupport::Text("DronesAutoOn"), 2, &TextColor::Blue, "dronesAuto");
                HudSupport::Play(EffectsSound::moduleOn, 0);
            }
        }
    }
    if (ui.externalMenu) ui.externalMenu->Hide();
}
