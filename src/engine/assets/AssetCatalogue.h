#pragma once
// A catalogue of packaged items: each item is registered in the asset manager
// under its own name, read from a file of the application folder.
#include <string>
#include <vector>

namespace engine {

struct AssetCatalogue {
    struct Item {
        std::string name;  // the name the asset manager keeps it under
        std::string path;  // relative to the application folder (or absolute)
    };
    std::string name;
    std::vector<Item> items;
};

} // namespace engine
