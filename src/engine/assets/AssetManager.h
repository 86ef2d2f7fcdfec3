#pragma once
// The asset manager: a queue of files (single files, whole folders or packaged
// catalogues) loaded over several frames with a progress ratio, and the loaded
// assets by name: textures (PNG), texture atlases (an XML description and the
// texture its imagePath names), parsed JSON objects, other XML documents and
// sounds. A name is the file name without folder and extension (or the name a
// catalogue gives); a later file of the same name replaces the earlier one.
// Missing or broken files are logged and skipped; loading always completes.
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/assets/AssetCatalogue.h"

namespace engine {

class SoundData;
class Texture;
class TextureAtlas;

class AssetManager {
public:
    using Progress = std::function<void(double ratio)>;

    explicit AssetManager(double scaleFactor = 1.0);
    ~AssetManager();
    AssetManager(const AssetManager&) = delete;
    AssetManager& operator=(const AssetManager&) = delete;

    void setUseMipMaps(bool on) { mipmaps_ = on; }
    void setVerbose(bool on) { verbose_ = on; }
    void setRegisterBitmapFontsWithFontFace(bool on) { fontsByFace_ = on; }
    // Files processed per loading step (a frame); at least 1.
    void setItemsPerStep(int n) { itemsPerStep_ = n < 1 ? 1 : n; }
    // With a budget, a step goes on past its items while less than `ms` of
    // real time has passed in it (0, the default: exactly the items per step).
    void setStepBudgetMs(double ms) { stepBudgetMs_ = ms > 0 ? ms : 0; }
    double scaleFactor() const { return scale_; }

    // Queue. A missing file or folder is logged and not queued.
    void enqueueFile(const std::string& path, const std::string& name = {});
    // Every file of the folder and its sub-folders (hidden ones skipped), sorted
    // by path. What is no file (a named pipe, a device, a link to nothing) is
    // skipped with its reason.
    void enqueueFolder(const std::string& folder);
    // Every item of the catalogue under its own name; relative paths are taken
    // from the application folder.
    void enqueueCatalogue(const AssetCatalogue& catalogue);
    size_t numQueuedAssets() const { return queue_.size(); }
    bool isLoading() const { return loading_; }

    // Starts loading the queue. The progress ratio rises from 0 and reaches 1
    // exactly once, when everything is loaded. When an application runs, the
    // loading advances one step per frame by itself; otherwise call step().
    void loadQueue(Progress onProgress);
    // One loading step; false when nothing is loading.
    bool step();
    // Runs the whole queue now (tests, tools).
    void loadQueueNow(Progress onProgress = {});
    // Loads the catalogue's items at once, beside the queue and whatever it is
    // loading: for pictures first wanted long after start-up (a map or a help
    // page), so that start-up need not load them.
    void loadCatalogueNow(const AssetCatalogue& catalogue);
    // Starts making the catalogue's pictures ahead, for a loadCatalogueNow to
    // come: decoded and made into textures on the current painter's GPU
    // worker (that call then only takes them and reads the rest), or, without
    // one, decoded on worker threads (that call then makes the textures).
    void prefetchCatalogue(const AssetCatalogue& catalogue);
    // Whether a loadCatalogueNow of the catalogue would not wait for a worker
    // (its pictures are ready, or were never handed to one).
    bool cataloguePrefetched(const AssetCatalogue& catalogue) const;

    std::shared_ptr<Texture> getTexture(const std::string& name) const;
    std::shared_ptr<TextureAtlas> getTextureAtlas(const std::string& name) const;
    // The parsed JSON object of that name, nullptr when there is none.
    const nlohmann::json* getObject(const std::string& name) const;
    // The text of an XML document that is not an atlas description (particle configurations).
    const std::string* getXml(const std::string& name) const;
    std::shared_ptr<SoundData> getSound(const std::string& name) const;

    // Names in case-insensitive order, those beginning with the prefix.
    std::vector<std::string> getTextureNames(const std::string& prefix = {}) const;
    std::vector<std::string> getTextureAtlasNames(const std::string& prefix = {}) const;
    std::vector<std::string> getObjectNames(const std::string& prefix = {}) const;
    std::vector<std::string> getXmlNames(const std::string& prefix = {}) const;
    std::vector<std::string> getSoundNames(const std::string& prefix = {}) const;

    // Removal; with dispose the GPU memory is freed at once.
    void removeTexture(const std::string& name, bool dispose = true);
    void removeTextureAtlas(const std::string& name, bool dispose = true);
    void removeObject(const std::string& name);
    void removeXml(const std::string& name);
    void removeSound(const std::string& name);
    // Drops everything (and the queue).
    void purge();

    // Registers an already made asset (tests, run-time atlases).
    void addTexture(const std::string& name, std::shared_ptr<Texture> texture);
    void addTextureAtlas(const std::string& name, std::shared_ptr<TextureAtlas> atlas);
    void addObject(const std::string& name, const nlohmann::json& object);

    // A file the manager was asked for and did not keep, and why (logged when
    // it was skipped). The game tells the player of those in the player's own folders.
    struct Skipped {
        std::string path;
        std::string reason;
    };
    // The files skipped since the last call, in the order they were met.
    std::vector<Skipped> takeSkipped();

    // An asset found unfit by those who use it, dropped and its file counted
    // as skipped (takeSkipped) for the reason given: the JSON object of that
    // name gives way to the one it replaced, if any (a file of a later folder
    // that stood in for an earlier one's); the texture atlas of that name goes.
    void refuseObject(const std::string& name, const std::string& reason);
    void refuseTextureAtlas(const std::string& name, const std::string& reason);

private:
    struct QueueItem {
        std::string path;
        std::string name;
    };
    struct PendingAtlas {
        std::string name;
        std::string imageName;
        std::string xml;
        std::string path;
    };
    // A picture of the queue being decoded on a thread of its own ahead of its turn.
    struct DecodeAhead;
    // `decoded`: the item's picture when it was decoded ahead (taken from it).
    void processItem(const QueueItem& item, DecodeAhead* decoded = nullptr);
    // Starts decoding the pictures of the next few items of the running queue.
    void decodeAhead();
    // Puts together the atlases whose descriptions were read.
    void makeAtlases(std::vector<PendingAtlas>& pending);
    std::vector<QueueItem> catalogueItems(const AssetCatalogue& catalogue) const;
    void finish();
    void report(double ratio);
    // Logs a file that is not kept and remembers it for takeSkipped().
    void skip(const std::string& path, const std::string& reason);
    void stopDriver();

    double scale_;
    bool mipmaps_ = false;
    bool verbose_ = false;
    bool fontsByFace_ = true;
    int itemsPerStep_ = 4;
    double stepBudgetMs_ = 0;
    std::vector<QueueItem> queue_;
    std::vector<QueueItem> loadingItems_;
    size_t loadingIndex_ = 0;
    std::vector<std::shared_ptr<DecodeAhead>> ahead_;   // by index of loadingItems_
    std::vector<PendingAtlas> pendingAtlases_;
    std::vector<Skipped> skipped_;
    bool loading_ = false;
    Progress progress_;
    int frameHook_ = 0;
    std::shared_ptr<bool> alive_;

    std::map<std::string, std::shared_ptr<Texture>> textures_;
    // Pictures made into textures ahead on the GPU worker, by path (prefetchCatalogue).
    struct TextureAhead;
    std::map<std::string, std::shared_ptr<TextureAhead>> texturesAhead_;
    std::map<std::string, std::shared_ptr<TextureAtlas>> atlases_;
    std::map<std::string, std::string> atlasPaths_;   // the description each was read from
    std::map<std::string, std::shared_ptr<nlohmann::json>> objects_;
    // Where each object was read from, and the objects it replaced (latest last).
    struct EarlierObject {
        std::string path;
        std::shared_ptr<nlohmann::json> object;
    };
    std::map<std::string, std::string> objectPaths_;
    std::map<std::string, std::vector<EarlierObject>> earlierObjects_;
    std::map<std::string, std::string> xmls_;
    std::map<std::string, std::shared_ptr<SoundData>> sounds_;
};

} // namespace engine
