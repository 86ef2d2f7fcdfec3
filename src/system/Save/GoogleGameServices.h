#pragma once
// Sign-in to the game service. The outcome stays in the statics; the player's
// id is also the owner of backup files. `extension` is the game-services
// extension the game root made at start-up and handed to the worker it makes
// (null: no service on this device); the game root hands the same service to
// the cloud snapshot, achievements and leaderboards.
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

    explicit GoogleGameServices(std::shared_ptr<engine::GameServices> extension = nullptr);
    ~GoogleGameServices();
    GoogleGameServices(const GoogleGameServices&) = delete;
    GoogleGameServices& operator=(const GoogleGameServices&) = delete;

    void TrySignIn();
    static void reset();

    const std::shared_ptr<engine::GameServices> extension;

private:
    void signInSuccessHandler();
    void signInFailedHandler();
};
