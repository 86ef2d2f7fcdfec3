#pragma once
// One game kept on the game service as the snapshot "Orvandel0", to carry a
// game to another device. Results arrive later as bus messages: SAVE_LOADED
// with the loaded Save, CLOUDSAVE_ERROR with a short text (success texts too).
// A failure's text begins with the cloud's code ("CLOUD SAVE ERROR: 47: ")
// and says in the player's language what happened and the service's reason;
// a snapshot read that holds no game to play is said to be so.
#include <memory>
#include <string>

namespace engine {
class Event;
class GameServices;
}
class Save;
class SaveStore;

class CloudSave {
public:
    static constexpr const char* SnapshotName = "Orvandel0";

    CloudSave();
    ~CloudSave();
    CloudSave(const CloudSave&) = delete;
    CloudSave& operator=(const CloudSave&) = delete;

    // True when the request went out; false when refused (no service, a save
    // under way, a game never played).
    bool Save(const std::shared_ptr<::Save>& game);
    void Load();
    void ShowManager();

    // The game service the game root made (null: none on this device).
    std::shared_ptr<engine::GameServices> service;
    // The stores the game keeps its games in, handed in by the game root: a
    // game read from the snapshot belongs to them, and one that holds no ship
    // flies the start ship they make (null: a bare ship record of the type).
    std::shared_ptr<SaveStore> saves;

    bool supported = false;
    bool inProcessSave = false;
    bool inProcessLoad = false;

private:
    bool checkSupport();
    void listen();
    static void send(const std::string& text);

    std::shared_ptr<::Save> gameToSave;
    std::shared_ptr<engine::GameServices> listened_;
};
