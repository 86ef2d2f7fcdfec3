#pragma once
// Reads the files the start-up will ask for on worker threads before anyone
// asks: pictures are decoded and JSON documents parsed while the game thread
// is busy with what only it can do (making the GPU context, drawing the
// loading screen). The asset manager takes a prepared file instead of reading
// it again; a file nobody takes is dropped by clear().
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/textures/Bitmap.h"

namespace engine {

class AssetPrefetch {
public:
    // Starts preparing the files, in order, on a few worker threads; a file of
    // another kind than a picture (.png, .jpg, .jpeg) or a JSON document is
    // ignored. Files of an earlier call not yet taken stay.
    static void start(const std::vector<std::string>& paths);
    // The prepared picture of the path (empty when it could not be decoded:
    // the decoder logged why), waiting while a worker is on it; nothing when
    // the path was never given, was taken already, or no worker has begun it
    // (the caller then reads it itself).
    static std::optional<Bitmap> takePicture(const std::string& path);
    // The parsed document of the path, as takePicture; also nothing when the
    // document is broken (the caller's own reading reports where).
    static std::shared_ptr<nlohmann::json> takeJson(const std::string& path);
    // Whether taking the path's file would not wait: it is prepared, or it is
    // not (or no longer) among the files given.
    static bool ready(const std::string& path);
    // Waits until every file given is prepared (none is left to begin).
    static void waitUntilPrepared();
    // Waits for the workers and drops every file not taken.
    static void clear();
    // How many files are prepared or being prepared and not yet taken.
    static size_t waiting();
};

} // namespace engine
