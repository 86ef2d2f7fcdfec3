#pragma once
// Shared set-up of the map tests: a clean model (no pictures, no databases
// unless a test gives them), the map statics back to their start values, and
// for the screenshots the real art and data of the application folder.
#include <memory>
#include <string>
#include <vector>

class RealStar;
class StationDBItem;

namespace maptest {

// Every static the maps and the model keep, back to its start; an empty
// galaxy (1 x 1 pictures: no generated stars) and empty databases.
void resetWorld();
// A database star at a map position.
std::shared_ptr<RealStar> star(const std::string& name, double px, double py);
// Installs the stars and stations as the databases.
void setDatabases(std::vector<std::shared_ptr<RealStar>> stars,
                  std::vector<std::shared_ptr<StationDBItem>> stations = {});
// The application's art and data for pictures: atlases "Stars", "main",
// "galaxyMapColor", the system-map and a few interface drawings rasterised,
// and the data files. Loaded once per program.
void loadRealArtAndData();

} // namespace maptest
