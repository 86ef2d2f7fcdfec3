// The cloud snapshot as the game takes it back: the input holds the snapshot's
// data, its description file and the service's own store file, split at
// "\n@@\n". A load always ends (the request is no longer under way) with
// either a game the world can use or an error message (a game that cannot be
// played comes with the message that says so); a loaded game that was played
// is saved to the snapshot again and loads back to the same stream.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/events/Bus.h"
#include "engine/events/Event.h"
#include "engine/io/ByteArray.h"
#include "engine/io/Folders.h"
#include "engine/services/GameServices.h"
#include "root/Game.h"
#include "system/Events.h"
#include "system/Save/CloudSave.h"
#include "system/Save/GoogleGameServices.h"
#include "system/Save/ProgressData.h"
#include "system/Save/Save.h"

namespace {

struct Outcome {
    std::vector<std::shared_ptr<Save>> games;
    std::vector<std::string> messages;
};

void listen(Outcome& out) {
    engine::Bus::get().addEventListener(Events::SAVE_LOADED, &out, [&out](engine::Event& e) {
        const auto* game = e.dataAs<std::shared_ptr<Save>>();
        FUZZ_CHECK(game != nullptr);
        out.games.push_back(*game);
    });
    engine::Bus::get().addEventListener(Events::CLOUDSAVE_ERROR, &out, [&out](engine::Event& e) {
        const auto* text = e.dataAs<std::string>();
        FUZZ_CHECK(text != nullptr);
        out.messages.push_back(*text);
    });
}

// Lets the service answer until the request ends (a few rounds at most).
void settle(engine::GameServices& gs, const bool& busy) {
    for (int round = 0; round < 8 && busy; ++round) gs.pump();
    FUZZ_CHECK(!busy);
}

void put(const std::string& path, const std::string& text) {
    fuzz::writeFile(path, reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::prepareGameTables();
    fuzz::startInput();
    engine::Bus::reset();
    GoogleGameServices::reset();
    const std::string folder = engine::Folders::join(fuzz::scratchFolder(), "services");
    fuzz::clearFolder(engine::Folders::join(folder, "cloud"));
    std::vector<std::string> parts = fuzz::splitParts(data, size, 3);
    put(engine::Folders::join(folder, "cloud/Orvandel0.sav"), parts[0]);
    if (!parts[1].empty()) put(engine::Folders::join(folder, "cloud/Orvandel0.meta.json"), parts[1]);
    if (!parts[2].empty()) put(engine::Folders::join(folder, "gameservices.json"), parts[2]);

    auto gs = std::make_shared<engine::GameServices>(folder);
    gs->initialize();
    gs->pump();
    Game::GameServiceReady = true;
    Outcome out;
    listen(out);
    {
        CloudSave cloud;
        cloud.service = gs;
        cloud.Load();
        settle(*gs, cloud.inProcessLoad);
        // A game, or an error; a game that cannot be played comes with the
        // error that says so.
        FUZZ_CHECK(out.games.size() <= 1 && out.messages.size() <= 1);
        FUZZ_CHECK(!out.games.empty() || !out.messages.empty());
        if (!out.games.empty() && !out.messages.empty())
            FUZZ_CHECK(out.messages.front().rfind("CLOUD SAVE OPEN ERROR: ", 0) == 0);
        if (!out.games.empty()) {
            std::shared_ptr<Save> game = out.games.front();
            fuzz::checkUsableGame(game);
            std::shared_ptr<Save> settled = fuzz::settledGame(*game);
            if (settled->_progress->timeSpentInGame > 0) {
                std::vector<uint8_t> stream = fuzz::streamOf(*settled);
                FUZZ_CHECK(cloud.Save(settled));
                settle(*gs, cloud.inProcessSave);
                out.games.clear();
                cloud.Load();
                settle(*gs, cloud.inProcessLoad);
                FUZZ_CHECK(out.games.size() == 1);
                FUZZ_CHECK(fuzz::streamOf(*out.games.front()) == stream);
            }
        }
    }
    engine::Bus::get().removeListenersOf(&out);
    GoogleGameServices::reset();
    Game::GameServiceReady = false;
    return 0;
}
