/*
 * Loads files into maps of textures, atlases, JSON objects, XML texts and sounds, each kept by
 * name. The enqueue calls fill queue_; loadQueue() takes it over, and step(), called by a frame
 * hook or by loadQueueNow(), works through it. Atlas descriptions wait in pendingAtlases_ because
 * their pictures may come later in the queue; finish() joins them and reports 1.0. Pictures may be
 * decoded or uploaded ahead on other threads, but the maps are changed only on the calling thread.
 * A file refused while loading is logged and kept in skipped_ with its reason, and the rest goes
 * on.
 */
#include "engine/assets/AssetManager.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <future>
#include <thread>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "engine/Log.h"
#include "engine/app/Application.h"
#include "engine/assets/AssetPrefetch.h"
#include "engine/io/CheckedFile.h"
#include "engine/io/Folders.h"
#include "engine/io/JsonFile.h"
#include "engine/rendering/GpuWorker.h"
#include "engine/rendering/Painter.h"
#include "engine/sound/SoundData.h"
#include "engine/sound/SoundMixer.h"
#include "engine/textures/Bitmap.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"

namespace engine {

namespace {

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string fileName(const std::string& path) {
    size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file name up to its last dot: "ui/hero.big.png" gives "hero.big". A name whose only dot
// comes first, such as ".hidden", is kept whole rather than made empty.
std::string stem(const std::string& path) {
    std::string f = fileName(path);
    size_t dot = f.find_last_of('.');
    return dot == std::string::npos || dot == 0 ? f : f.substr(0, dot);
}

// In lower case, so that "A.PNG" and "a.png" are treated as the same kind; empty when there is no
// dot.
std::string extension(const std::string& path) {
    std::string f = fileName(path);
    size_t dot = f.find_last_of('.');
    return dot == std::string::npos ? std::string() : lower(f.substr(dot + 1));
}

// An empty prefix matches every name. The prefix is compared with its case although the sort
// ignores case; names the sort holds equal stay in the map's order.
template <typename Map>
std::vector<std::string> namesOf(const Map& m, const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& [name, v] : m)
        if (name.compare(0, prefix.size(), prefix) == 0) out.push_back(name);
    std::stable_sort(out.begin(), out.end(), lessCaseInsensitive);
    return out;
}

// The files of the folder and its sub-folders, and what stands there that is no file.
void collectFolder(const std::string& folder, std::vector<std::string>& out,
                   std::vector<AssetManager::Skipped>& refused) {
    auto entries = Folders::entries(folder);
    if (!entries) {
        refused.push_back({folder, entries.reason()});
        return;
    }
    for (const Folders::Entry& entry : *entries) {
        // Hidden files and folders are passed over without an entry in `refused`.
        if (entry.name.empty() || entry.name[0] == '.') continue;
        std::string path = Folders::join(folder, entry.name);
        switch (entry.kind) {
        case Folders::Kind::Folder: collectFolder(path, out, refused); break;
        case Folders::Kind::File: out.push_back(std::move(path)); break;
        // In the words a read of it would give ("it is a named pipe, not a file").
        case Folders::Kind::Other:
        case Folders::Kind::Broken: {
            // With SIZE_MAX as the bound, the size of the entry cannot be the reason given.
            const std::string why = CheckedFile::check(path, SIZE_MAX).reason();
            refused.push_back({path, why.empty() ? "it is no plain file" : why});
            break;
        }
        }
    }
}

bool isPicture(const std::string& ext) { return ext == "png" || ext == "jpg" || ext == "jpeg"; }

// A picture prepared ahead of the queue, else decoded now.
Bitmap loadPicture(const std::string& path) {
    // Runs on the game thread and, through decodeAhead(), on several decoding threads at once, so
    // whatever it calls must allow that.
    if (std::optional<Bitmap> ready = AssetPrefetch::takePicture(path)) return std::move(*ready);
    return Bitmap::loadPng(path);
}

} // namespace

// alive_ is shared with the frame hook, which holds it weakly: a hook called after the manager is
// gone finds it false or expired and does nothing.
AssetManager::AssetManager(double scaleFactor) : scale_(scaleFactor), alive_(std::make_shared<bool>(true)) {}

AssetManager::~AssetManager() {
    *alive_ = false;
    stopDriver();
}

void AssetManager::enqueueFile(const std::string& path, const std::string& name) {
    if (!Folders::exists(path) || Folders::isDirectory(path)) {
        Log::error("asset file '" + path + "' is missing; skipped");
        return;
    }
    // Without a given name the stem is used, so "a/hero.png" and "b/hero.png" are both "hero" and
    // the later one replaces the earlier. "hero.json" does not clash with them, as each kind has
    // its own map.
    queue_.push_back({path, name.empty() ? stem(path) : name});
}

void AssetManager::enqueueFolder(const std::string& folder) {
    if (!Folders::isDirectory(folder)) {
        Log::error("asset folder '" + folder + "' is missing; skipped");
        return;
    }
    std::vector<std::string> files;
    std::vector<Skipped> refused;
    collectFolder(folder, files, refused);
    for (const Skipped& s : refused) skip(s.path, s.reason);
    // Sorted so that the load order, and with it which of two files of one name wins, does not
    // depend on how the file system lists them.
    std::sort(files.begin(), files.end());
    for (const auto& f : files) queue_.push_back({f, stem(f)});
}

// Gives the items with full paths, leaving out missing files. Loading, prefetching and polling a
// catalogue all go through here, so they agree on the path strings under which prefetched pictures
// are found.
std::vector<AssetManager::QueueItem> AssetManager::catalogueItems(const AssetCatalogue& catalogue) const {
    std::vector<QueueItem> items;
    for (const auto& item : catalogue.items) {
        std::string path = item.path;
        if (path.empty() || path[0] != '/') path = Folders::join(Folders::applicationFolder(), path);
        if (!Folders::exists(path)) {
            Log::error("catalogue '" + catalogue.name + "': item '" + item.name + "' (" + path + ") is missing; skipped");
            continue;
        }
        items.push_back({path, item.name});
    }
    return items;
}

// The decode of one picture of the running queue. The future comes from std::async, so destroying
// it before the decode is done waits for the thread.
struct AssetManager::DecodeAhead {
    std::future<Bitmap> picture;
};

// Starts a decode for the pictures among the next few items. An item that already has its job is
// left alone, so step() can call this before each item and once more at its end.
void AssetManager::decodeAhead() {
    // Pictures decode on threads of their own (inflating is most of a picture's
    // load); only the upload waits for its turn on the game thread. A few at a
    // time, so the decoded pictures do not pile up in memory.
    const size_t ahead = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 4);
    // ahead_ runs parallel to loadingItems_, one slot for each item; a slot stays null until a
    // decode is started for it.
    ahead_.resize(loadingItems_.size());
    // The window counts items, not pictures: with ahead = 4 and loadingIndex_ = 10, items 10 to 13
    // are looked at. hardware_concurrency() may give 0, which the clamp raises to 1.
    const size_t end = std::min(loadingItems_.size(), loadingIndex_ + ahead);
    for (size_t i = loadingIndex_; i < end; ++i) {
        if (ahead_[i] || !isPicture(extension(loadingItems_[i].path))) continue;
        auto job = std::make_shared<DecodeAhead>();
        // The path is copied into the job, so the thread never reads loadingItems_, which the game
        // thread may clear meanwhile.
        job->picture = std::async(std::launch::async, [path = loadingItems_[i].path] { return loadPicture(path); });
        ahead_[i] = std::move(job);
    }
}

void AssetManager::enqueueCatalogue(const AssetCatalogue& catalogue) {
    for (auto& item : catalogueItems(catalogue)) queue_.push_back(std::move(item));
}

// Loads a catalogue to its end before returning, also in the middle of a running queue, whose
// items and progress are left alone.
void AssetManager::loadCatalogueNow(const AssetCatalogue& catalogue) {
    // The running queue's atlas descriptions wait aside while these are read.
    std::vector<PendingAtlas> running = std::move(pendingAtlases_);
    // A moved-from vector may hold anything, so it is emptied explicitly.
    pendingAtlases_.clear();
    for (const QueueItem& item : catalogueItems(catalogue)) processItem(item);
    // Joins only this catalogue's descriptions; those set aside may name pictures the running
    // queue has not reached yet.
    makeAtlases(pendingAtlases_);
    pendingAtlases_ = std::move(running);
}

// Kept in texturesAhead_ under the picture's path, so processItem() finds it whatever name the
// item carries.
struct AssetManager::TextureAhead {
    GpuWorker::Pending made;   // untaken, the worker frees it
    bool ready() const { return made.ready(); }
};

// Starts on the catalogue's pictures and returns without waiting for them; other kinds of item are
// left to the load itself.
void AssetManager::prefetchCatalogue(const AssetCatalogue& catalogue) {
    std::vector<std::string> pictures;
    for (const QueueItem& item : catalogueItems(catalogue))
        if (isPicture(extension(item.path))) pictures.push_back(item.path);
    // Decoded, premultiplied and sent to the GPU off the game thread: the
    // picture's texture only changes hands when the catalogue is loaded.
    Painter* painter = Painter::current();
    // The worker is passed over when mipmaps are wanted, when there is no painter or worker, or
    // when it has failed. The pictures are then only prepared through AssetPrefetch, and their
    // upload is left to the load.
    GpuWorker* gpu = painter && !mipmaps_ ? painter->gpuWorker() : nullptr;
    if (!gpu || gpu->failed()) {
        AssetPrefetch::start(pictures);
        return;
    }
    // A path that is already under way or made is not started again.
    for (const std::string& path : pictures)
        if (!texturesAhead_.count(path))
            texturesAhead_[path] = std::make_shared<TextureAhead>(
                TextureAhead{gpu->makeTexture([path] { return Bitmap::loadPng(path); })});
}

// Asks without waiting. A picture given to the GPU worker is asked for there, any other at
// AssetPrefetch; items that are not pictures count as ready, so a catalogue without pictures is
// ready at once.
bool AssetManager::cataloguePrefetched(const AssetCatalogue& catalogue) const {
    for (const QueueItem& item : catalogueItems(catalogue)) {
        if (!isPicture(extension(item.path))) continue;
        const auto ahead = texturesAhead_.find(item.path);
        if (ahead != texturesAhead_.end() ? !ahead->second->ready() : !AssetPrefetch::ready(item.path)) return false;
    }
    return true;
}

void AssetManager::loadQueue(Progress onProgress) {
    if (loading_) {
        Log::error("asset manager: loadQueue while loading; the new queue waits for the next call");
        return;
    }
    loading_ = true;
    progress_ = std::move(onProgress);
    // Files queued from here on, for instance by the progress callback, land in the emptied queue_
    // and wait for the next loadQueue().
    loadingItems_ = std::move(queue_);
    queue_.clear();
    ahead_.clear();
    loadingIndex_ = 0;
    pendingAtlases_.clear();
    report(0.0);
    // Without a current application no hook is set, and the loading moves only when step() is
    // called, as loadQueueNow() does.
    if (Application* app = Application::current()) {
        std::weak_ptr<bool> alive = alive_;
        frameHook_ = app->addFrameHook([this, alive](double) {
            if (auto a = alive.lock(); a && *a) step();
        });
    }
}

// One turn of loading. Returns false only when nothing is being loaded; the turn that finishes the
// queue still returns true.
bool AssetManager::step() {
    if (!loading_) return false;
    const auto start = std::chrono::steady_clock::now();
    auto withinBudget = [&] {
        return stepBudgetMs_ > 0 &&
               std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() <
                   stepBudgetMs_;
    };
    // itemsPerStep_ items are done however long they take, and more follow only while the time
    // budget lasts. With 1 item a step, a budget of 8 ms and items of 3 ms, items start at 0, 3
    // and 6 ms and the turn ends at 9. A budget of 0 leaves the count alone to decide.
    for (int n = 0; loadingIndex_ < loadingItems_.size() && (n < itemsPerStep_ || withinBudget()); ++n) {
        // Must come before ahead_[i] is used below, since it also gives ahead_ its slots.
        decodeAhead();
        const size_t i = loadingIndex_++;
        processItem(loadingItems_[i], ahead_[i].get());
        ahead_[i].reset();
    }
    decodeAhead(); // the next frame's pictures decode meanwhile
    // With three items, one a step, the callback gets 0, 0.25 and 0.5, then 1 from finish().
    if (loadingIndex_ < loadingItems_.size()) {
        // The last share is kept for the atlases that are put together at the end.
        report(static_cast<double>(loadingIndex_) / static_cast<double>(loadingItems_.size() + 1));
        return true;
    }
    finish();
    return true;
}

// Removes the frame hook that loadQueue() has set, so the steps come from this loop alone. If a
// queue is already loading, loadQueue() turns the new one away and the loop drives the running one
// to its end.
void AssetManager::loadQueueNow(Progress onProgress) {
    loadQueue(std::move(onProgress));
    stopDriver();
    while (loading_) step();
}

void AssetManager::report(double ratio) {
    if (verbose_) Log::debug("asset manager: " + std::to_string(static_cast<int>(ratio * 100)) + " %");
    if (progress_) progress_(ratio);
}

// Can be called at any time: frameHook_ is 0 when no hook is set, and then nothing is removed.
void AssetManager::stopDriver() {
    if (frameHook_ && Application::current()) Application::current()->removeFrameHook(frameHook_);
    frameHook_ = 0;
}

// Joins each description to its picture, found by name through getTexture(), so the pictures must
// be loaded first. A description that fails is skipped with its reason and the others go on;
// `pending` is left empty.
void AssetManager::makeAtlases(std::vector<PendingAtlas>& pending) {
    for (auto& pa : pending) {
        auto tex = getTexture(pa.imageName);
        if (!tex) {
            skip(pa.path, "it names the picture '" + pa.imageName + "', which was not loaded");
            continue;
        }
        auto atlas = std::make_shared<TextureAtlas>(tex);
        // A failed parse alone does not refuse the atlas: it is kept as long as some region came
        // out of it.
        if (!atlas->parseXml(pa.xml, pa.path) && atlas->size() == 0) {
            const auto& unusable = atlas->unusableRegions();
            skip(pa.path, unusable.empty() ? "it is no atlas description the game can read" : unusable.front().why);
            continue;
        }
        // A region past the picture's edge would be drawn from whatever lies
        // beyond it: the atlas is not taken at all.
        if (const std::string outside = atlas->regionOutsideTexture(); !outside.empty()) {
            skip(pa.path, outside);
            continue;
        }
        atlases_[pa.name] = atlas;
        atlasPaths_[pa.name] = pa.path;
    }
    pending.clear();
}

void AssetManager::finish() {
    makeAtlases(pendingAtlases_);
    loadingItems_.clear();
    ahead_.clear();
    loadingIndex_ = 0;
    stopDriver();
    loading_ = false;
    // The callback is moved out and the loading state reset before it is called, so it may start
    // the next loadQueue() itself. Called in place, progress_ would be overwritten while it runs.
    Progress p = std::move(progress_);
    progress_ = nullptr;
    if (verbose_) Log::debug("asset manager: 100 %");
    if (p) p(1.0);
}

// Loads one item into the map for its kind, chosen by the extension alone. `decoded` is the item's
// job from decodeAhead(), or null when it has none. When a file is refused, what was stored under
// the name before stays.
void AssetManager::processItem(const QueueItem& item, DecodeAhead* decoded) {
    const std::string ext = extension(item.path);
    if (verbose_) Log::debug("asset manager: loading '" + item.name + "' from " + item.path);
    if (isPicture(ext)) {
        std::shared_ptr<Texture> tex;
        if (auto ahead = texturesAhead_.find(item.path); ahead != texturesAhead_.end()) {
            // Made on the GPU worker (waiting for it if need be); made here when it could not be.
            ahead->second->made.wait();
            tex = Texture::onGlTexture(ahead->second->made.take(), scale_);
            // The texture can be taken only once, so the entry goes; loading the same path again
            // makes a new one.
            texturesAhead_.erase(ahead);
        }
        if (!tex) {
            // get() waits for a decode still running, and passes on an exception thrown in it.
            // Without a job the picture is loaded on this thread.
            Bitmap bmp = decoded && decoded->picture.valid() ? decoded->picture.get() : loadPicture(item.path);
            if (bmp.empty()) {
                // The loader has logged the details.
                skipped_.push_back({item.path, "it is not a picture the game can read"});
                return;
            }
            tex = Texture::fromBitmap(bmp, mipmaps_, scale_);
        }
        if (!tex) {
            skip(item.path, "no texture could be made of it");
            return;
        }
        if (textures_.count(item.name)) Log::warning("asset name '" + item.name + "' already in use; replaced");
        // The replaced texture is let go, not disposed, so whoever still holds it can go on using
        // it.
        textures_[item.name] = tex;
    } else if (ext == "json") {
        std::shared_ptr<nlohmann::json> obj = AssetPrefetch::takeJson(item.path);
        if (!obj) {
            obj = std::make_shared<nlohmann::json>();
            if (auto loaded = JsonFile::load(item.path, *obj); !loaded) {
                skip(item.path, loaded.reason());
                return;
            }
        }
        if (auto old = objects_.find(item.name); old != objects_.end()) {
            Log::warning("asset name '" + item.name + "' already in use; replaced");
            // The replaced object is kept with its path, so that refuseObject() can bring it back
            // should the new one prove unusable.
            earlierObjects_[item.name].push_back({objectPaths_[item.name], old->second});
        }
        objects_[item.name] = obj;
        objectPaths_[item.name] = item.path;
    } else if (ext == "xml" || ext == "pex" || ext == "fnt") {
        auto text = Folders::readText(item.path, Folders::kMaxDocumentBytes);
        if (!text) {
            skip(item.path, text.reason());
            return;
        }
        pugi::xml_document doc;
        pugi::xml_parse_result res = doc.load_buffer(text->data(), text->size());
        if (!res) {
            skip(item.path, std::string("it is broken XML (") + res.description() + ")");
            return;
        }
        pugi::xml_node root = doc.document_element();
        if (std::string(root.name()) == "TextureAtlas") {
            std::string image = root.attribute("imagePath").as_string();
            // An atlas is named after its picture, not its own file: "menu.xml" with imagePath
            // "ui.png" makes the atlas "ui" and waits for the texture "ui".
            std::string atlasName = image.empty() ? item.name : stem(image);
            if (image.empty()) {
                // Without an imagePath the item's name serves, less this ending: "ui_atlas" gives
                // "ui". A name that is only "_atlas" is kept, so it never becomes empty.
                const std::string suffix = "_atlas";
                if (atlasName.size() > suffix.size() &&
                    atlasName.compare(atlasName.size() - suffix.size(), suffix.size(), suffix) == 0)
                    atlasName.resize(atlasName.size() - suffix.size());
            }
            pendingAtlases_.push_back({atlasName, atlasName, *text, item.path});
        } else {
            // Other XML is kept as text; it was parsed here to find its root element and to refuse
            // a broken file.
            xmls_[item.name] = *text;
        }
    } else if (ext == "ogg" || ext == "mp3" || ext == "mpeg" || ext == "wav") {
        // Long recordings stream and short ones decode on the sound decoder's
        // thread: nothing is decoded while the queue loads. A file the decoder
        // could not take within the bound of a recording is named now, while
        // the queue's other skipped files are.
        auto checked = CheckedFile::check(item.path, Folders::kMaxSoundBytes);
        if (!checked) {
            skip(item.path, checked.reason());
            return;
        }
        auto snd = SoundData::forAsset(item.path, *checked);
        if (!snd || !snd->valid()) {
            // Without an audio device every recording is silent: the mixer
            // has said once that the game plays without sound, and the file
            // is kept under its name so that its users find it and play silence.
            if (!SoundMixer::get().isOpen()) {
                sounds_[item.name] = snd ? snd : SoundData::silent(item.path);
                return;
            }
            skip(item.path, "it is not a sound the game can read");
            return;
        }
        sounds_[item.name] = snd;
    } else if (verbose_) {
        Log::debug("asset manager: '" + item.path + "' is of no kind it keeps; ignored");
    }
}

// Loose textures come first, so one of them hides an atlas region of the same name. Null when
// neither has the name.
std::shared_ptr<Texture> AssetManager::getTexture(const std::string& name) const {
    auto it = textures_.find(name);
    if (it != textures_.end()) return it->second;
    // As the kit does: a region of a loaded atlas is a texture too.
    for (const auto& [n, atlas] : atlases_)
        if (auto t = atlas->getTexture(name)) return t;
    return nullptr;
}

std::shared_ptr<TextureAtlas> AssetManager::getTextureAtlas(const std::string& name) const {
    auto it = atlases_.find(name);
    return it == atlases_.end() ? nullptr : it->second;
}

// Null for an unknown name. The object belongs to the manager, and the pointer is good only while
// the manager keeps it.
const nlohmann::json* AssetManager::getObject(const std::string& name) const {
    auto it = objects_.find(name);
    return it == objects_.end() ? nullptr : it->second.get();
}

// Points into the map: loading another text under the same name changes the string behind the
// pointer, and removeXml() or purge() ends it.
const std::string* AssetManager::getXml(const std::string& name) const {
    auto it = xmls_.find(name);
    return it == xmls_.end() ? nullptr : &it->second;
}

std::shared_ptr<SoundData> AssetManager::getSound(const std::string& name) const {
    auto it = sounds_.find(name);
    return it == sounds_.end() ? nullptr : it->second;
}

std::vector<std::string> AssetManager::getTextureNames(const std::string& p) const {
    // As getTexture finds them: loose textures and the regions of every loaded atlas.
    std::vector<std::string> out = namesOf(textures_, p);
    for (const auto& [n, atlas] : atlases_)
        for (std::string& region : atlas->getNames(p))
            if (std::find(out.begin(), out.end(), region) == out.end()) out.push_back(std::move(region));
    // Sorted again because the regions were added behind the loose textures; a name found in
    // several places is listed once.
    std::stable_sort(out.begin(), out.end(), lessCaseInsensitive);
    return out;
}
std::vector<std::string> AssetManager::getTextureAtlasNames(const std::string& p) const { return namesOf(atlases_, p); }
std::vector<std::string> AssetManager::getObjectNames(const std::string& p) const { return namesOf(objects_, p); }
std::vector<std::string> AssetManager::getXmlNames(const std::string& p) const { return namesOf(xmls_, p); }
std::vector<std::string> AssetManager::getSoundNames(const std::string& p) const { return namesOf(sounds_, p); }

// With `dispose` the texture itself is disposed, which also reaches others who hold it; without
// it, only the manager's own reference goes.
void AssetManager::removeTexture(const std::string& name, bool dispose) {
    auto it = textures_.find(name);
    if (it == textures_.end()) return;
    if (dispose && it->second) it->second->dispose();
    textures_.erase(it);
}

void AssetManager::removeTextureAtlas(const std::string& name, bool dispose) {
    auto it = atlases_.find(name);
    if (it == atlases_.end()) return;
    if (dispose && it->second) it->second->dispose();
    atlases_.erase(it);
    atlasPaths_.erase(name);
}

// The earlier objects of the name go too, so none of them can come back through refuseObject().
void AssetManager::removeObject(const std::string& name) {
    objects_.erase(name);
    objectPaths_.erase(name);
    earlierObjects_.erase(name);
}
void AssetManager::removeXml(const std::string& name) { xmls_.erase(name); }
void AssetManager::removeSound(const std::string& name) { sounds_.erase(name); }

// Ends a running load without a last call of the progress callback, and empties the maps. skipped_
// is left as it is, so its entries can still be fetched with takeSkipped().
void AssetManager::purge() {
    stopDriver();
    // Textures made ahead and not taken go (freed by the worker, now or once made).
    texturesAhead_.clear();
    loading_ = false;
    progress_ = nullptr;
    queue_.clear();
    loadingItems_.clear();
    pendingAtlases_.clear();
    // Disposing here reaches atlases and textures that others still hold, not only those the
    // manager alone keeps.
    for (auto& [n, a] : atlases_)
        if (a) a->dispose();
    for (auto& [n, t] : textures_)
        if (t) t->dispose();
    atlases_.clear();
    atlasPaths_.clear();
    textures_.clear();
    objects_.clear();
    objectPaths_.clear();
    earlierObjects_.clear();
    xmls_.clear();
    sounds_.clear();
}

void AssetManager::addTexture(const std::string& name, std::shared_ptr<Texture> texture) {
    textures_[name] = std::move(texture);
}

void AssetManager::addTextureAtlas(const std::string& name, std::shared_ptr<TextureAtlas> atlas) {
    atlases_[name] = std::move(atlas);
    // An atlas handed in comes from no file; with the old path left in place, refuseTextureAtlas()
    // would name the wrong one.
    atlasPaths_.erase(name);
}

void AssetManager::skip(const std::string& path, const std::string& reason) {
    Log::error("asset '" + path + "' skipped: " + reason);
    skipped_.push_back({path, reason});
}

// Hands the list over and leaves it empty, so each entry is given out once.
std::vector<AssetManager::Skipped> AssetManager::takeSkipped() {
    std::vector<Skipped> out;
    out.swap(skipped_);
    return out;
}

void AssetManager::addObject(const std::string& name, const nlohmann::json& object) {
    // Stores a copy, so the caller's object may change or go afterwards.
    objects_[name] = std::make_shared<nlohmann::json>(object);
    objectPaths_.erase(name);
}

// Takes back an object that was loaded but cannot be used, and restores the one it replaced. After
// three files under one name, the first refusal brings back the second file's object, the next the
// first's, and a third removes the name. An unknown name does nothing.
void AssetManager::refuseObject(const std::string& name, const std::string& reason) {
    auto it = objects_.find(name);
    if (it == objects_.end()) return;
    auto path = objectPaths_.find(name);
    // Comes before objectPaths_ is changed below, as the entry must name the refused file and not
    // the one brought back.
    skip(path != objectPaths_.end() ? path->second : name, reason);
    auto earlier = earlierObjects_.find(name);
    if (earlier == earlierObjects_.end() || earlier->second.empty()) {
        removeObject(name);
        return;
    }
    it->second = std::move(earlier->second.back().object);
    objectPaths_[name] = std::move(earlier->second.back().path);
    earlier->second.pop_back();
}

// Unlike refuseObject(), this brings no earlier atlas back: the name is simply gone.
void AssetManager::refuseTextureAtlas(const std::string& name, const std::string& reason) {
    if (!atlases_.count(name)) return;
    auto path = atlasPaths_.find(name);
    // The path has to be read before removeTextureAtlas() erases it; an atlas without one is
    // reported by its name.
    skip(path != atlasPaths_.end() ? path->second : name, reason);
    // Its picture stays loaded, as that of a description skipped while loading does.
    removeTextureAtlas(name, false);
}

} // namespace engine
