#include "system/Save/CloudSave.h"

#include <vector>

#include "engine/Log.h"
#include "engine/events/Bus.h"
#include "engine/io/ByteArray.h"
#include "engine/services/GameServices.h"
#include "system/Save/GameServiceFlags.h"
#include "system/Events.h"
#include "system/Save/ProgressData.h"
#include "system/Save/Save.h"

using engine::GameServices;

namespace {
std::string textOf(engine::Event& e) {
    if (const auto* s = e.dataAs<std::string>()) return *s;
    return "";
}
} // namespace

CloudSave::CloudSave() { listen(); }

CloudSave::~CloudSave() {
    if (listened_) listened_->removeListenersOf(this);
}

void CloudSave::send(const std::string& text) {
    engine::Bus::get().dispatchEventWith(Events::CLOUDSAVE_ERROR, true, text);
}

// Subscribes to the service the game root handed in; done again when that changed.
void CloudSave::listen() {
    if (listened_ == service) return;
    if (listened_) listened_->removeListenersOf(this);
    listened_ = service;
    if (!listened_) return;
    GameServices& gs = *listened_;
    gs.addEventListener(GameServices::LIST_ERROR, this, [this](engine::Event& e) {
        send("CLOUD SAVE ERROR: 45 " + textOf(e));
        inProcessLoad = false;
    });
    gs.addEventListener(GameServices::LIST_SUCCEEDED, this, [this](engine::Event& e) {
        const auto* list = e.dataAs<std::vector<GameServices::SavedGame>>();
        if (list) {
            for (const auto& g : *list) {
                if (g.uniqueName == SnapshotName && g.hasData) {
                    listened_->openSavedGame(g.uniqueName);
                    return;  // busy until the open's outcome
                }
            }
        }
        inProcessLoad = false;
    });
    gs.addEventListener(GameServices::OPEN_SUCCEEDED, this, [this](engine::Event& e) {
        const auto* list = e.dataAs<std::vector<GameServices::SavedGame>>();
        if (list) {
            for (const auto& g : *list) {
                ::Save::registerAliases();
                if (!g.hasData) continue;
                engine::ByteArray bytes(g.data);
                std::shared_ptr<::Save> game = ::Save::GetSaveFromBytes(&bytes, saves);
                if (game)
                    engine::Bus::get().dispatchEventWith(Events::SAVE_LOADED, true, game);
                else
                    send("CLOUD SAVE OPEN ERROR");
            }
        }
        inProcessLoad = false;
    });
    gs.addEventListener(GameServices::OPEN_ERROR, this, [this](engine::Event& e) {
        send("CLOUD SAVE ERROR: 47: " + textOf(e));
        inProcessLoad = false;
    });
    gs.addEventListener(GameServices::OPEN_NOT_FOUND, this, [this](engine::Event&) {
        send("CLOUD SAVE NOT FOUND");
        inProcessLoad = false;
    });
    gs.addEventListener(GameServices::CREATE_SUCCEEDED, this, [this](engine::Event& e) {
        if (!gameToSave) {
            inProcessSave = false;
            return;
        }
        ::Save::registerAliases();
        const auto* list = e.dataAs<std::vector<GameServices::SavedGame>>();
        if (!list || list->empty()) {
            engine::Log::warning("cloud save: the service made no snapshot");
            inProcessSave = false;
            return;
        }
        GameServices::SavedGame target = list->front();
        std::shared_ptr<engine::ByteArray> bytes = ::Save::CreateByteSave(*gameToSave);
        if (!bytes) {
            send("SAVE COPY ERROR");
            inProcessSave = false;
            return;
        }
        target.data = bytes->data();
        target.hasData = true;
        listened_->saveSavedGame(target);
    });
    // A create the service refuses ends the attempt with its message, so a
    // later save is accepted again.
    gs.addEventListener(GameServices::CREATE_ERROR, this, [this](engine::Event& e) {
        send("CLOUD SAVE ERROR: 78 " + textOf(e));
        inProcessSave = false;
    });
    gs.addEventListener(GameServices::SAVE_SUCCEEDED, this, [this](engine::Event&) {
        send("CLOUD SAVE SUCCESS");
        inProcessSave = false;
    });
    gs.addEventListener(GameServices::SAVE_ERROR, this, [this](engine::Event& e) {
        send("CLOUD SAVE ERROR: 67 " + textOf(e));
        inProcessSave = false;
    });
}

bool CloudSave::checkSupport() {
    listen();
    if (!supported && GameServiceFlags::GameServiceReady && listened_ && listened_->savedGamesSupported()) supported = true;
    return supported && listened_;
}

bool CloudSave::Save(const std::shared_ptr<::Save>& game) {
    if (!checkSupport()) return false;
    if (inProcessSave) return false;
    if (!game || !game->_progress || game->_progress->timeSpentInGame <= 0) return false;
    gameToSave = game;
    inProcessSave = true;
    listened_->createSavedGame(SnapshotName);
    return true;
}

void CloudSave::Load() {
    if (!checkSupport()) return;
    if (inProcessLoad) return;
    inProcessLoad = true;
    listened_->listSavedGames(false);
}

void CloudSave::ShowManager() {
    if (!checkSupport()) return;
    // The desktop service has no screen of its own: picking is the same as loading.
    listened_->showSavedGamesScreen("Cloud saves", false, true, 1);
}
