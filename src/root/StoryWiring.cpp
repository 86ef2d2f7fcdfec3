/*
 * Fills hook tables with small functions that look up a story runner at the moment they are
 * called, so they keep working when the world is replaced and give a neutral answer when there is
 * none. Calls go from the world, HUD, map or debug keys through a hook to runner(), and from there
 * to a StoryManager. Quest definitions come from the shared StoryMod lists, where eQuests and
 * eQuestsSettings are read by the same index. linkHud wraps a link that exists already, so it has
 * to run after that link is set.
 */
#include "root/StoryWiring.h"

#include <algorithm>
#include <any>
#include <cstdint>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "objects/Particles/ParticleServicesLive.h"
#include "objects/ui/MapLinks.h"
#include "base/Platform.h"
#include "system/Missions/MissionCard.h"
#include "system/Missions/MissionGenerator.h"
#include "system/Quests/QuestSettings.h"
#include "system/Quests/RandomQuestTrigger.h"
#include "system/Quests/StoryMod.h"
#include "system/Quests/StoryPart.h"
#include "system/Save/ProgressData.h"
#include "system/Save/QuestSaveData.h"
#include "system/Save/QuestsSave.h"
#include "system/Save/Save.h"
#include "ui/elements/MissionRewardGroup.h"
#include "ui/HudLinks.h"
#include "ui/hud/HudWorldHandlers.h"
#include "ui/inGameUI.h"
#include "data/StoryStepNotice.h"
#include "universe/Managers/EventManager.h"
#include "universe/Managers/StoryManager.h"
#include "universe/Universe.h"

namespace {

// The story cards the runners offer at a station, in the order the board shows
// them: a card found later stands before one found earlier. An unbound card is
// bound to the first station whose board lists it. A story's first step never
// offers its card here.
void addStoryCards(MissionGenerator::Cards& cards, const std::string& station) {
    // Each card goes in at the front, so the main story's card, found first, ends up behind the
    // side stories' cards: main M, then side S, gives S, M, then the generated offers.
    for (int32_t slot = -1; slot <= 2; ++slot) {
        StoryManager* r = StoryWiring::runner(slot);
        StoryPart* step = r && r->storyQuestID > 0 ? r->currentStep() : nullptr;
        if (!step || !step->task_on_station) continue;
        const auto& card = step->task_on_station;
        if (!card->HomeStation.empty() && card->HomeStation != station) continue;
        // This writes to the step's own shared card, so the binding holds for later boards too:
        // once bound here, the check above skips the card at other stations.
        if (card->HomeStation.empty()) card->HomeStation = station;
        // The comparison is by pointer: a card the board holds already keeps its place and is not
        // listed twice.
        if (std::find(cards.begin(), cards.end(), card) != cards.end()) continue;
        cards.insert(cards.begin(), card);
    }
}

// The debug key's rewrite of the save's quest list: every loaded quest with an
// ID up to 100041, completed; the records of other quests are dropped.
void completeLoadedQuests() {
    // The limit is inclusive: 100041 is recorded, 100042 is not. Empty entries of the settings
    // list are skipped as well.
    constexpr uint32_t kHighestQuestID = 100041;
    const auto& save = Save::current;
    if (!save || !save->_quests) return;
    std::vector<std::shared_ptr<QuestSaveData>> done;
    for (const auto& q : StoryMod::eQuestsSettings) {
        if (!q || q->ID > kHighestQuestID) continue;
        auto record = std::make_shared<QuestSaveData>();
        record->ID = q->ID;
        record->isCompleted = true;
        record->step = 10000;
        done.push_back(std::move(record));
    }
    // The new list replaces the old one in memory only; nothing here writes the save to disk.
    save->_quests->Quests = std::move(done);
}

} // namespace

StoryManager* StoryWiring::runner(int32_t slot) {
    Universe* u = Universe::getInstance();
    if (!u) return nullptr;
    const std::shared_ptr<ManagerBase>* m = nullptr;
    switch (slot) {
    case -1: m = &u->storyManager; break;
    case 0: m = &u->sideStoryManager1; break;
    case 1: m = &u->sideStoryManager2; break;
    case 2: m = &u->sideStoryManager3; break;
    default: return nullptr;
    }
    // The world holds its managers by their base type, so an empty slot and a manager of another
    // type both come out as null. The pointer does not own the runner: look it up again for each
    // use rather than keeping it.
    return dynamic_cast<StoryManager*>(m->get());
}

void StoryWiring::linkKeys(Platform::KeyHooks& k) {
    // The key counts side stories from 1 and runner() from 0: index 1 reaches runner(0), which is
    // sideStoryManager1.
    if (!k.debugSideStoryStep) k.debugSideStoryStep = [](int index) {
        if (StoryManager* m = runner(index - 1)) m->CheckBtns(true);
    };
    if (!k.debugCompleteQuests) k.debugCompleteQuests = completeLoadedQuests;
}

void StoryWiring::linkWorld(WorldHooks& h) {
    // The mining pirates ask the side stories whether a step waits for them.
    if (!h.events.sideStoryWaits)
        h.events.sideStoryWaits = [](int32_t slot, const std::string& action) {
            // Slots arrive counted from 1 here too, so 3 asks runner(2). Without a runner the
            // answer is that no step waits.
            StoryManager* m = runner(slot - 1);
            return m && m->CheckEventsForComplete(action);
        };
    // A story step's reward or failure card, in the theme's toast.
    if (!h.stories.showResult)
        h.stories.showResult = [](const std::string& header, int32_t credits) {
            MissionRewardGroup::ShowCard(header, 0, "", credits);
        };
    // What a runner's step waits for goes to the HUD (the gate's repair).
    if (!h.stories.stepChanged)
        h.stories.stepChanged = [](const StoryStepNotice& notice) {
            // False tells the caller that no HUD was there to take the notice.
            if (!inGameUI::_instance) return false;
            HudWorldHandlers::StoryStepChanged(*inGameUI::_instance, notice);
            return true;
        };
    // The runners read the story calls of the table that makes them (it outlives the world).
    if (!h.makeStoryManager)
        h.makeStoryManager = [&h](int32_t slot) -> std::shared_ptr<ManagerBase> {
            return std::make_shared<StoryManager>(slot, &h.stories);
        };
    if (!h.storyQuestID) h.storyQuestID = [] {
        if (StoryManager* m = runner(-1)) return m->storyQuestID;
        // Before a main runner exists the step comes from the save's progress, and without that it
        // is -1.
        return Save::current && Save::current->_progress ? Save::current->_progress->storyQuestID : -1;
    };
    if (!h.storySlowMo) h.storySlowMo = [] {
        StoryManager* m = runner(-1);
        return m && m->slowMo;
    };
    if (!h.sideStorySlowMo) h.sideStorySlowMo = [](int32_t slot) {
        StoryManager* m = runner(slot);
        return m && m->slowMo;
    };
    if (!h.setStoryStep) h.setStoryStep = [](int32_t slot, int32_t step, bool reload) {
        if (StoryManager* m = runner(slot)) m->ResumeAt(step, reload);
    };
    if (!h.setSideStory) h.setSideStory = [](int32_t slot, int32_t questIndex, bool fresh) {
        StoryManager* m = runner(slot);
        if (!m) return;
        const bool known = questIndex >= 0 && static_cast<size_t>(questIndex) < StoryMod::eQuests.size();
        const auto& settings = StoryMod::eQuestsSettings;
        // The ID needs a settings entry at the quest's own index. A quest without one is still
        // known, but goes on with kFreeSlot as its ID.
        const uint32_t id = known && static_cast<size_t>(questIndex) < settings.size() && settings[static_cast<size_t>(questIndex)]
                                ? settings[static_cast<size_t>(questIndex)]->ID
                                : StoryManager::kFreeSlot;
        if (fresh) {
            // An unknown index starts nothing and leaves the runner as it was. With 5 quests,
            // index 5 or -1 is unknown.
            if (known) m->StartQuest(StoryMod::eQuests[static_cast<size_t>(questIndex)], id);
            return;
        }
        // When resuming, an unknown index is still passed on, as a null quest with kFreeSlot.
        m->TakeSavedQuest(known ? &StoryMod::eQuests[static_cast<size_t>(questIndex)] : nullptr, id);
    };
    // The list stays valid until the next call, kept with the hook.
    if (!h.questSettings)
        h.questSettings = [infos = std::make_shared<std::vector<Universe::RandomQuestInfo>>()]()
            -> const std::vector<Universe::RandomQuestInfo>* {
        auto& list = *infos;
        list.clear();
        for (const auto& q : StoryMod::eQuestsSettings) {
            // An empty settings entry still adds a default record, so positions here match those
            // in eQuestsSettings.
            Universe::RandomQuestInfo i;
            if (q) {
                i.ID = q->ID;
                i.Lang = q->Lang;
                i.isRandomSpaceQuest = q->isRandomSpaceQuest;
                // The trigger is recognised by the function's address; one that is not PlanetScan,
                // an unset one included, is reported as WarpEnd.
                i.RandomSpaceQuestTrigger = q->RandomSpaceQuestTrigger == &RandomQuestTrigger::PlanetScan
                                                ? Universe::QuestTrigger::PlanetScan
                                                : Universe::QuestTrigger::WarpEnd;
                i.RandomSpaceQuestChance = q->RandomSpaceQuestChance;
                i.RandomQuestX = q->RandomQuestX;
                i.RandomQuestY = q->RandomQuestY;
                i.RandomQuestRadius = q->RandomQuestRadius;
            }
            list.push_back(i);
        }
        return &list;
    };
}

void StoryWiring::linkHud(HudLinks& links) {
    // The earlier link is copied into the new one, which would otherwise call itself. If none is
    // set, the board gets no link here.
    if (auto base = links.makeMissions)
        links.makeMissions = [base](const std::vector<MarketSource>& goods, const std::string& system,
                                    const std::string& station, int32_t seed) -> std::any {
            std::any offers = base(goods, system, station, seed);
            // The cast by pointer gives null for offers of another type, which then pass through
            // unchanged; otherwise the cards are added in place.
            if (auto* cards = std::any_cast<MissionGenerator::Cards>(&offers)) addStoryCards(*cards, station);
            return offers;
        };
}

void StoryWiring::linkMaps(MapLinks& links) {
    // The settings are read at each call, so quests loaded after linking count too.
    links.isQuestInSystem = [](const std::string& system) {
        return QuestSettings::isQuestInSystem(system, StoryMod::eQuestsSettings);
    };
}
