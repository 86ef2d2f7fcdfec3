/*
 * Follows the service's sign-in events and keeps the outcome and the player's identity in statics,
 * which outlive the worker. TrySignIn either takes over an existing sign-in at once or requests
 * one, whose result arrives later through the listeners.
 */
#include "system/Save/GoogleGameServices.h"

#include "engine/services/GameServices.h"
#include "system/Save/GameServiceFlags.h"

bool GoogleGameServices::signedIn = false;
std::string GoogleGameServices::playerID;
std::string GoogleGameServices::playerName;
std::string GoogleGameServices::playerAlias;
GoogleGameServices::GoogleGameServices(std::shared_ptr<engine::GameServices> service) : extension(std::move(service)) {
    if (!extension) return;
    extension->addEventListener(engine::GameServices::SIGN_IN_SUCCEEDED, this,
                                [this](engine::Event&) { signInSuccessHandler(); });
    extension->addEventListener(engine::GameServices::SIGN_IN_FAILED, this,
                                [this](engine::Event&) { signInFailedHandler(); });
}

GoogleGameServices::~GoogleGameServices() {
    // The listeners hold a bare pointer to this object, while the shared service may live on.
    if (extension) extension->removeListenersOf(this);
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
    // With no current player the statics, signedIn included, stay as they were.
    if (!player) return;
    playerID = player->id;
    playerName = player->displayName;
    playerAlias = player->alias;
    signedIn = true;
}

// The id and names of the last successful sign-in are kept; only reset clears them.
void GoogleGameServices::signInFailedHandler() { signedIn = false; }

void GoogleGameServices::reset() {
    signedIn = false;
    playerID.clear();
    playerName.clear();
    playerAlias.clear();
}
