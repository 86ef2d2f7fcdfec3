#pragma once
// One game kept on the game service as the snapshot "Orvandel0", to carry a
// game to another device. Results arrive later as bus messages: SAVE_LOADED
// with the loaded Save, CLOUDSAVE_ERROR with a short text (success texts too).
#include <deque>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class Event;
class GameServices;
}
class Save;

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
    // Asks the service whether the snapshot holds a game; `answer` hears it
    // later (false at once when there is no service to ask; true when the
    // service cannot tell, so that a send still asks before it replaces).
    void AskHeld(std::function<void(bool held)> answer);

    // The game service the game root made (null: none on this device).
    std::shared_ptr<engine::GameServices> service;

    bool supported = false;
    bool inProcessSave = false;
    bool inProcessLoad = false;

private:
    bool checkSupport();
    void listen();
    static void send(const std::string& text);

    // What each snapshot list asked of the service is for, in the order asked:
    // a load (no answer) or a question (its answer).
    struct ListRequest {
        std::function<void(bool)> answer;
    };
    // The next list request the service has answered; a list nobody asked
    // for here counts as a load's.
    ListRequest takeListRequest();

    std::shared_ptr<::Save> gameToSave;
    std::shared_ptr<engine::GameServices> listened_;
    std::deque<ListRequest> lists_;
};
