// Helpers shared by the fuzz targets: a quiet log, a scratch data folder for
// the readers that take files, the game tables the save records look up, the
// checks every read game must pass, and the parts of a many-file input.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Save;

namespace fuzz {

// Points the game's data folder at a scratch folder of this process (made
// once) and returns it. Call before anything asks for a folder.
const std::string& scratchFolder();
// Empties a folder (made when missing).
void clearFolder(const std::string& folder);
void writeFile(const std::string& path, const uint8_t* data, size_t size);

// At the start of every input: the data folder is the run's scratch folder, the
// log says nothing and forgets its "once" memory, and the notices for the player
// are emptied (so neither grows run after run).
void startInput();

// An offscreen application with its GPU context, for readers that make textures (once).
void ensureGpu();

// The module catalogue, ship types and materials the save records look up (once).
void prepareGameTables();

// What must hold for a game the save reader hands out: every record present,
// lists free of nulls and of the lengths the game indexes them by, a current
// ship with a type, and a stream that writes and reads back to the same bytes.
void checkUsableGame(const std::shared_ptr<Save>& game);
// The save stream of a game (it must be writable).
std::vector<uint8_t> streamOf(Save& game);
// The game after one write and read, as a later load of it gives it back.
std::shared_ptr<Save> settledGame(Save& game);

// Splits an input into `count` parts at the separator "\n@@\n" (missing parts are empty).
std::vector<std::string> splitParts(const uint8_t* data, size_t size, size_t count);
inline constexpr const char* kPartSeparator = "\n@@\n";

// Fails the run with a message when a property that must hold after a read does not.
[[noreturn]] void fail(const char* what, const char* file, int line);

} // namespace fuzz

#define FUZZ_CHECK(cond) \
    do { if (!(cond)) ::fuzz::fail(#cond, __FILE__, __LINE__); } while (0)
