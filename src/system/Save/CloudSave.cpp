#include "system/Save/CloudSave.h"

#include <vector>

#include "base/lang.h"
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

// A message the player can read: the message as the cloud gives it (its
// code, which a report of the fault can quote), what happened in words, and
// the service's reason when it gave one.
std::string worded(const std::string& message, const char* key, const std::string& reason = {}) {
    return message + lang::textOr(key, key) + (reason.empty() ? "" : ": " + reason);
}

// Why a game read from the cloud cannot be played, in words; empty when it
// can. A game is only sent once played, so one without play time is damaged
// too (a stream cut where a record ends reads as one of an older writer).
std::string whyUnplayable(const std::vector<uint8_t>& bytes, const ::Save& game) {
    if (bytes.empty()) return lang::textOr("CloudSnapshotEmpty", "CloudSnapshotEmpty");
    const bool played = game._progress && game._progress->timeSpentInGame >= 1;
    if (!game.damaged && played) return {};
    const std::string words = lang::textOr("CloudSnapshotDamaged", "CloudSnapshotDamaged");
    return game.loadError.empty() ? words : words + ": " + game.loadError;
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
        send(worded("CLOUD SAVE ERROR: 45 ", "CloudListError", textOf(e)));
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
                if (!game) {
                    send("CLOUD SAVE OPEN ERROR");
                    continue;
                }
                // A game that cannot be played is said to be so; what could
                // be read of it goes out as ever (the page shows a played one).
                if (const std::string why = whyUnplayable(g.data, *game); !why.empty())
                    send("CLOUD SAVE OPEN ERROR: " + why);
                engine::Bus::get().dispatchEventWith(Events::SAVE_LOADED, true, game);
            }
        }
        inProcessLoad = false;
    });
    gs.addEventListener(GameServices::OPEN_ERROR, this, [this](engine::Event& e) {
        send(worded("CLOUD SAVE ERROR: 47: ", "CloudOpenError", textOf(e)));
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
        send(worded("CLOUD SAVE ERROR: 78 ", "CloudSendError", textOf(e)));
        inProcessSave = false;
    });
    gs.addEventListener(GameServices::SAVE_SUCCEEDED, this, [this](engine::Event&) {
        send("CLOUD SAVE SUCCESS");
        inProcessSave = false;
    });
    gs.addEventListener(GameServices::SAVE_ERROR, this, [this](engine::Event& e) {
        send(worded("CLOUD SAVE ERROR: 67 ", "CloudSendError", textOf(e)));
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
