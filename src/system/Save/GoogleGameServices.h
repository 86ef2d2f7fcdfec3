#pragma once
// Sign-in to the game service. The outcome stays in the statics; the player's
// id is also the owner of backup files. `extension` is the game-services
// extension the game root made at start-up (null: no service on this device);
// the cloud snapshot, achievements and leaderboards use it too.
#include <memory>
#include <string>

namespace engine {
class Event;
class GameServices;
}

class GoogleGameServices {
public:
    static bool signedIn;
    static std::string playerID;
    static std::string playerName;
    static std::string playerAlias;
    static std::shared_ptr<engine::GameServices> extension;

    GoogleGameServices();
    ~GoogleGameServices();
    GoogleGameServices(const GoogleGameServices&) = delete;
    GoogleGameServices& operator=(const GoogleGameServices&) = delete;

    void TrySignIn();
    static void reset();

private:
    void signInSuccessHandler();
    void signInFailedHandler();
    std::shared_ptr<engine::GameServices> listened_;
};
