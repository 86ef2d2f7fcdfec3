#include "objects/ui/MapLinks.h"

#include "objects/GameObject.h"
#include "sound/EffectsSound.h"
#include "sound/SoundLite.h"

std::function<void()> MapLinks::playSelectSound;
std::function<void()> MapLinks::playErrorSound;
std::function<void(bool)> MapLinks::scannerSound;
std::function<void(bool)> MapLinks::setWorldVisible;
std::function<bool()> MapLinks::isWarping;
std::function<int32_t()> MapLinks::playerBaseOvercharge;
std::function<std::vector<MapLinks::Mission>()> MapLinks::missions;
std::function<bool(const std::string&)> MapLinks::isQuestInSystem;
std::function<bool(const std::string&)> MapLinks::questStartsIn;
std::function<std::string(const std::string&)> MapLinks::engineerIn;
std::function<std::string()> MapLinks::nextArenaSystem;
std::function<bool()> MapLinks::showJourney;
std::function<std::vector<std::pair<double, double>>()> MapLinks::journey;
std::function<std::vector<MapLinks::SystemEvent>()> MapLinks::systemEvents;
std::function<MapLinks::Gate()> MapLinks::systemGate;

void MapLinks::reset() {
    systemEvents = nullptr;
    systemGate = nullptr;
    playSelectSound = nullptr;
    playErrorSound = nullptr;
    scannerSound = nullptr;
    setWorldVisible = nullptr;
    isWarping = nullptr;
    playerBaseOvercharge = nullptr;
    missions = nullptr;
    isQuestInSystem = nullptr;
    questStartsIn = nullptr;
    engineerIn = nullptr;
    nextArenaSystem = nullptr;
    showJourney = nullptr;
    journey = nullptr;
}

void MapLinks::SelectSound() {
    if (playSelectSound) {
        playSelectSound();
        return;
    }
    if (SoundLite* s = SoundLite::get()) {
        if (const EffectsSound* e = s->GetRandomSound(s->planetSelectArray)) s->play_effect(*e, 0);
    }
}

void MapLinks::ErrorSound() {
    if (playErrorSound) {
        playErrorSound();
        return;
    }
    if (SoundLite* s = SoundLite::get()) s->play_effect(EffectsSound::error, 0);
}

void MapLinks::ScannerSound(bool on) {
    if (scannerSound) {
        scannerSound(on);
        return;
    }
    if (SoundLite* s = SoundLite::get()) {
        if (on) s->play_effect(EffectsSound::scannerBg, 999999);
        else s->stop_effect(EffectsSound::scannerBg);
    }
}
