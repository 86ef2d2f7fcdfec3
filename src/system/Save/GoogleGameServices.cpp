#include "system/Save/GoogleGameServices.h"

#include "engine/services/GameServices.h"
#include "system/Save/GameServiceFlags.h"

bool GoogleGameServices::signedIn = false;
std::string GoogleGameServices::playerID;
std::string GoogleGameServices::playerName;
std::string GoogleGameServices::playerAlias;
std::shared_ptr<engine::GameServices> GoogleGameServices::extension;

GoogleGameServices::GoogleGameServices() : listened_(extension) {
    if (!listened_) return;
    listened_->addEventListener(engine::GameServices::SIGN_IN_SUCCEEDED, this,
                                [this](engine::Event&) { signInSuccessHandler(); });
    listened_->addEventListener(engine::GameServices::SIGN_IN_FAILED, this,
                                [this](engine::Event&) { signInFailedHandler(); });
}

GoogleGameServices::~GoogleGameServices() {
    if (listened_) listened_->removeListenersOf(this);
}

void GoogleGameServices::TrySignIn() {
    if (!GameServiceFlags::GameServiceReady || !extension) return;
    if (extension->isSignedIn()) {
        signInSuccessHandler();
        return;
    }
    extension->signIn(false);
}

void GoogleGameServices::signInSuccessHandler() {
    if (!extension) return;
    auto player = extension->currentPlayer();
    if (!player) return;
    playerID = player->id;
    playerName = player->displayName;
    playerAlias = player->alias;
    signedIn = true;
}

void GoogleGameServices::signInFailedHandler() { signedIn = false; }

void GoogleGameServices::reset() {
    signedIn = false;
    playerID.clear();
    playerName.clear();
    playerAlias.clear();
    extension.reset();
}
