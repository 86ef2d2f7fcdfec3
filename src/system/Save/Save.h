#pragma once
// The root of one saved game: eleven records written as one save stream (in a
// fixed order, no header) and kept in six local stores "OV2_0".."OV2_5".
// Slots 0-2 are the autosave ring, 3-5 the manual slots.
//
// A save that cannot be read completely is completed with defaults, but it is
// reported (`damaged`, `loadError`, logged) and its store remembers the slot as
// damaged: autosaves then go to another slot of the ring and never replace it;
// only a save the player makes into that slot overwrites it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class ByteArray;
}
class PlayerInfo;
class ScanData;
class CargoData;
class ShipData;
class ModulesData;
class QuestsSave;
class OwnStationData;
class ProgressData;
class ExtraData;
class ExtraData2;
class SaveStore;

class Save {
public:
    static constexpr int32_t slotCount = 6;
    static constexpr int32_t ringSize = 3;

    Save();

    int32_t _slot = 0;
    std::shared_ptr<PlayerInfo> _player;
    std::shared_ptr<ScanData> _scan;
    std::shared_ptr<CargoData> _cargo;
    std::vector<std::shared_ptr<ShipData>> _ships;
    std::shared_ptr<ModulesData> _modulesStorage;
    std::shared_ptr<ShipData> _shipCurrent;
    std::shared_ptr<QuestsSave> _quests;
    std::shared_ptr<OwnStationData> _ownStation;
    std::shared_ptr<ProgressData> _progress;
    std::shared_ptr<ExtraData> _extra;
    std::shared_ptr<ExtraData2> _extra2;

    // Not stored: set when the stream or store could not be read completely.
    bool damaged = false;
    std::string loadError;
    // Not stored: why the last SaveGame wrote nothing, for the player: a text
    // key ("SaveErrWrite" ...) and the system's own reason when it gave one
    // ("Permission denied"); both empty after a save that was written.
    std::string saveErrorKey;
    std::string saveErrorDetail;
    // Not stored: where this game is kept (the folder, the damaged slots, the
    // world's refresh). Set by LoadGame and by whoever takes a new or restored
    // game in; a game without one is never written.
    std::shared_ptr<SaveStore> store;

    // Position of the autosave ring (slot of the last autosave); memory only.
    static int32_t CurrSession;
    // The game in play (the game root's save), read by records that need it.
    static std::shared_ptr<Save> current;

    // Registers the class aliases of the save's own records. The mission
    // cards it holds through their record interface are registered by their
    // owner (MissionCard::registerAlias), once at start.
    static void registerAliases();

    // Writes the game to `slot`, or to the next autosave slot when `slot` is
    // negative: every autosave moves the ring on by one slot. True when
    // the store was written; false leaves the slot's earlier game in place and
    // says why in saveErrorKey / saveErrorDetail. Written into `store`, whose
    // refresh runs first on a full save.
    bool SaveGame(int32_t slot, bool full);

    // The save stream of `save`; nullptr when a record cannot be written.
    static std::shared_ptr<engine::ByteArray> CreateByteSave(Save& save);
    // The game of a save stream. A stream that ends before all eleven records
    // (an older writer's) keeps defaults for the ones it lacks; a record that
    // cannot be read (a value cut inside, a wrong type) gets defaults too and
    // marks the result damaged. A game without its ship gets a new start ship
    // (the world's, through `store`). nullptr for a null stream.
    static std::shared_ptr<Save> GetSaveFromBytes(engine::ByteArray* bytes,
                                                  const std::shared_ptr<SaveStore>& store = nullptr);
    // The game in a slot of `store` (a new game for a slot never written); the
    // store remembers whether the slot could be read, and the game keeps the
    // store. A null store reads the default store folder and remembers nothing.
    static std::shared_ptr<Save> LoadGame(int32_t slot, const std::shared_ptr<SaveStore>& store);
    // What the game root does when it takes this game (loaded or new): the
    // ring goes on after `slot` (the game's own).
    void ContinueRingFrom(int32_t slot);

    static std::string SlotStoreName(int32_t slot) { return "OV2_" + std::to_string(slot); }
    // Tests: forget the ring position and the game in play.
    static void resetStatics();

private:
    void fillDefaults(bool fromDamagedStream);
    // A galaxy position no map point has (not finite, off the map) is damage:
    // logged, and the position goes back to the start so nothing draws there.
    void checkPlace();
};
