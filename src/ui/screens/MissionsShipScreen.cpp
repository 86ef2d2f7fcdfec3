#include "ui/screens/MissionsShipScreen.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "base/GameGlobals.h"
#include "base/GameAtlases.h"
#include "system/Save/GameServicesState.h"
#include "assets/DBs.h"
#include "engine/Convert.h"
#include "engine/anim/Juggler.h"
#include "engine/app/Application.h"
#include "engine/display/Image.h"
#include "engine/events/Bus.h"
#include "engine/events/Event.h"
#include "engine/io/NumberFormat.h"
#include "engine/textures/TextureAtlas.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PopUpManager.h"
#include "engine/ui/Toast.h"
#include "engine/ui/VerticalLayout.h"
#include "objects/Ships/Ship.h"
#include "system/ShipType.h"
#include "data/StationDBItem.h"
#include "base/screen.h"
#include "sound/EffectsSound.h"
#include "system/CraftMaterials/CraftMaterial.h"
#include "system/Events.h"
#include "data/FactionLevel.h"
#include "data/FactionType.h"
#include "system/Missions/MissionCard.h"
#include "system/Missions/MissionType.h"
#include "system/Quests/LoadedQuests.h"
#include "system/Quests/QuestDifficulty.h"
#include "system/Quests/QuestSettings.h"
#include "system/Quests/StoryMod.h"
#include "system/Quests/StoryPart.h"
#include "system/Missions/DialogText.h"
#include "universe/Managers/StoryManager.h"
#include "universe/Universe.h"
#include "system/Ranks/CombatRanks.h"
#include "system/Ranks/ExplorationRanks.h"
#include "system/Ranks/MoralityRanks.h"
#include "system/Ranks/TraderRanks.h"
#include "system/Save/Achievement.h"
#include "system/Save/CargoData.h"
#include "system/Save/CloudAchievements.h"
#include "system/Save/ExtraData.h"
#include "system/Save/ExtraData2.h"
#include "system/Save/Module.h"
#include "system/Save/ModulesData.h"
#include "system/Save/ProgressData.h"
#include "system/Save/QuestsSave.h"
#include "system/Save/Save.h"
#include "system/Save/SettingsSave.h"
#include "system/Save/SystemProgressData.h"
#include "system/Save/Voucher.h"
#include "system/StringSupport.h"
#include "system/Tasks/DailyTask.h"
#include "system/Tasks/DailyTaskProcessor.h"
#include "system/Tasks/ExpeditionProcessor.h"
#include "system/Tasks/ExpeditionTask.h"
#include "system/Tasks/ExpeditionTasksItem.h"
#include "system/Tasks/TimeServer.h"
#include "system/Tasks/UtcDate.h"
#include "system/modules/ExperimentalModule2.h"
#include "data/ButtonNames.h"
#include "data/CharacterType.h"
#include "ui/elements/ColumnsLayout.h"
#include "ui/elements/DailyTaskItem.h"
#include "ui/elements/DailyTaskRowData.h"
#include "ui/elements/ExpeditionRowData.h"
#include "ui/elements/ExpeditionTaskItem.h"
#include "ui/elements/FactionStandings.h"
#include "ui/elements/MissionCardPanel.h"
#include "ui/elements/MissionRewardGroup.h"
#include "ui/elements/MissionRowData.h"
#include "ui/elements/QuestItemPlnel.h"
#include "ui/elements/RowIndexData.h"
#include "ui/elements/Tools.h"
#include "ui/screens/PilotLogRules.h"
#include "universe/GalaxyMap.h"
#include "data/RealStar.h"

using namespace engine;

namespace {

// The live world's story runner of a slot: -1 the main story, 0..2 the side stories.
StoryManager* missionsStoryRunner(int32_t slot) {
    Universe* u = Universe::getInstance();
    if (!u || slot < -1 || slot > 2) return nullptr;
    const std::shared_ptr<ManagerBase>* runners[] = {&u->storyManager, &u->sideStoryManager1,
                                                   &u->sideStoryManager2, &u->sideStoryManager3};
    return dynamic_cast<StoryManager*>(runners[slot + 1]->get());
}

} // namespace

std::optional<MissionsShipScreen::QuestRow> MissionsShipScreen::questRow(int32_t slot) {
    StoryManager* m = missionsStoryRunner(slot);
    if (!m || !m->storyTasks) return std::nullopt;
    const int32_t step = m->storyQuestID;
    if (step < 0 || static_cast<size_t>(step) >= m->storyTasks->size()) return std::nullopt;
    const auto& part = (*m->storyTasks)[static_cast<size_t>(step)];
    if (!part) return std::nullopt;
    QuestRow row;
    row.text = part->ToDO;
    if (!part->dialogText.empty()) {
        const auto& first = part->dialogText.front();
        const auto& last = part->dialogText.back();
        if (first) row.title = first->Name;
        if (last && last->character && !last->character->_textureName.empty())
            row.portrait = last->character->_textureName.front();
    }
    return row;
}

void MissionsShipScreen::stopSideStory(int32_t slot) {
    if (slot < 0) return;
    if (StoryManager* m = missionsStoryRunner(slot)) {
        m->storyTasks = nullptr;
        m->storyQuestID = -1;
    }
}

namespace {
constexpr uint32_t kLogTitleColour = 0xFFFFD270;
constexpr uint32_t kLogValueColour = 0xFFFFFFFF;
constexpr uint32_t kFinesColour = 0xFFFFB2B2;

std::shared_ptr<Texture> portraitTexture(const std::string& name) {
    return name.empty() ? nullptr : Tools::FirstTexture(GameAtlases::VECTOR_SPRITES_CHARS, name);
}

std::shared_ptr<Texture> characterTexture(const CharacterType& c) {
    return c._textureName.empty() ? nullptr : portraitTexture(c._textureName.front());
}
} // namespace

MissionsShipScreen::MissionsShipScreen() : ShipMenuPage("MissionsBoardHeader") {
    setHeaderForm(HeaderForm::Back, "MenuClose");
    onHeaderButton = [this] { backButton_triggeredHandler(); };
}

MissionsShipScreen::~MissionsShipScreen() = default;

void MissionsShipScreen::buildPage() {
    useEdgePaddings();
    usePageBackground();
    auto layout = std::make_shared<VerticalLayout>();
    layout->horizontalAlign = HorizontalAlign::JUSTIFY;
    layout->verticalAlign = VerticalAlign::TOP;
    layout->gap = 10;
    setLayout(layout);
    DrawMissions();
    listen(Events::MISSION_SELECTED, [this](Event& e) {
        if (const auto* d = e.dataAs<MissionCardPanel::SelectedData>()) onMissionSelect(d->index);
    });
}

void MissionsShipScreen::backButton_triggeredHandler() {
    PlayButton();
    closeShipMenu();
}

int32_t MissionsShipScreen::panelSize() const {
    return Landscape() ? engine::toInt32(screen::width_no_shifts * 0.5) : screen::width_no_shifts;
}

void MissionsShipScreen::addTo(int column, std::shared_ptr<DisplayObject> item) {
    if (!columnLayout || !item) return;
    FitColumn(*item, columnLayout->columnCount());
    columnLayout->addChildToColumn(std::move(item), column);
}

void MissionsShipScreen::sectionHeader(const std::string& text, int column, bool upper) {
    auto label = std::make_shared<Label>();
    label->setText(upper ? Upper(text) : text);
    label->setTouchable(false);
    auto group = Tools::CreateRowLayout(1, 0, 0, "center", true);
    if (auto tex = InterfaceTexture("bg_blue_small")) {
        auto img = std::make_shared<Image>(tex);
        img->setTouchable(false);
        group->setBackgroundSkin(img);
    }
    labels.push_back(group->addChild(label));
    layouts.push_back(group.get());
    addTo(column, group);
}

void MissionsShipScreen::DrawMissions() {
    // Clear the previous drawing.
    for (QuestItemPlnel* row : questPanels)
        if (row) row->Destroy();
    questPanels.clear();
    for (MissionCardPanel* card : cards)
        if (card) card->Destroy();
    cards.clear();
    shownCards_.clear();
    if (dailyTask) dailyTask->Destroy();
    if (expeditionTask) expeditionTask->Destroy();
    dailyTask = nullptr;
    expeditionTask = nullptr;
    releaseBuilt();
    if (columnLayout) columnLayout->Destroy();
    columnLayout = nullptr;

    Save* save = GameSave();
    columnLayout = addItem(std::make_shared<ColumnsLayout>(Columns(), "justify", "justify"));
    const ProgressData* progress = save ? save->_progress.get() : nullptr;
    const double trade = progress ? progress->tradeProgress : 0;
    const double explore = progress ? progress->discoveryProgress : 0;
    const double battle = progress ? progress->battleProgress : 0;

    // Pilot ranks.
    sectionHeader(Text("PilotRankHeader"), 1);
    addTo(1, CreateLayoutContent({Text("MarketSellBuyBalance"), Text("TradeStatusHeader"),
                                  Text("ExplorationStatusHeader"), Text("CombatStatusHeader")},
                                 true, InterfaceTexture("bg_tab_bg"), 1, kLogTitleColour, 9));
    CargoData* hold = Hold();
    const TraderRanks* tr = TraderRanks::GetRank(trade);
    const ExplorationRanks* er = ExplorationRanks::GetRank(explore);
    const CombatRanks* cr = CombatRanks::GetRank(battle);
    addTo(1, CreateLayoutContent({StringSupport::PriceAddDotsUnsigned(hold ? hold->balance : 0, " CR"),
                                  tr ? tr->Name() : "", er ? er->Name() : "", cr ? cr->Name() : ""},
                                 false, nullptr, 1, kLogValueColour, 8));
    // Karma.
    const int32_t karma = save && save->_extra ? save->_extra->karma : 0;
    const MoralityRanks* mr = MoralityRanks::GetRank(karma);
    addTo(1, CreateLayoutContent({Text("KarmaLevelHeader"), Text("KarmaHeader")}, true, InterfaceTexture("bg_tab_bg"),
                                 1, kLogTitleColour, 9));
    addTo(1, CreateLayoutContent({mr ? mr->Name() : "", std::to_string(karma)}, false, nullptr, 1, kLogValueColour, 8));
    // Factions.
    sectionHeader(Text("FactionRepHeader"), 1);
    addTo(1, CreateLayoutContent({Text("FactionName"), Text("FactionReput"), Text("FactionRank")}, true,
                                 InterfaceTexture("bg_tab_bg"), 1, kLogTitleColour, 9));
    for (const FactionStatus& f : FactionStandings::OfCurrentGame()) {
        const FactionLevel* level = f.factionLevel();
        addTo(1, CreateLayoutContent({f.faction ? f.faction->Name() : "",
                                      NumberFormat::toString(std::floor(f.faction_reputation)), level ? level->Name() : ""},
                                     false, nullptr, 1, kLogValueColour, 8));
    }
    // Missions.
    sectionHeader(Text("BTN_Missions"), 0, false);
    if (progress) {
        for (const auto& entry : progress->missions) {
            auto card = std::dynamic_pointer_cast<MissionCard>(entry);
            if (!card) continue;
            const int32_t i = static_cast<int32_t>(cards.size());
            auto row = std::make_shared<MissionCardPanel>(i, MissionRowData::FromCard(card), true, "");
            cards.push_back(row.get());
            shownCards_.push_back(card);
            addTo(0, row);
        }
    }
    if (cards.empty()) {
        auto none = std::make_shared<Label>();
        none->setText(Upper(Text("NoMissionsText")));
        StyleLabel(*none, 10, kLogValueColour);
        labels.push_back(none.get());
        addTo(0, none);
    }
    // Fines.
    sectionHeader(Text("FinesHeader"), 1);
    addTo(1, CreateLayoutContent({Text("DiscoveriesTableHeaderSystem"), Text("FineHeader")}, true,
                                 InterfaceTexture("bg_tab_bg_red"), 1, kFinesColour, 11));
    if (progress)
        for (const auto& sys : progress->systemProgress)
            if (sys)
                addTo(1, CreateLayoutContent({sys->Name, StringSupport::PriceAddDots(engine::toInt32(sys->Fine), " CR")}, true,
                                             nullptr, 1, kFinesColour, 9));
    // Bounties, one row per system.
    sectionHeader(Text("BountyClaimHeader"), 1);
    addTo(1, CreateLayoutContent({Text("DiscoveriesTableHeaderSystem"), Text("RewardHeader")}, true,
                                 InterfaceTexture("bg_tab_bg_white"), 1, kLogValueColour, 11));
    std::vector<std::pair<std::string, int64_t>> bounties;
    if (progress) {
        for (const auto& v : progress->bounty) {
            if (!v) continue;
            auto it = std::find_if(bounties.begin(), bounties.end(), [&](const auto& b) { return b.first == v->SystemName; });
            if (it == bounties.end()) bounties.emplace_back(v->SystemName, v->Bounty);
            else it->second += v->Bounty;
        }
    }
    for (const auto& [name, price] : bounties)
        addTo(1, CreateLayoutContent({name, StringSupport::PriceAddDotsUnsigned(static_cast<uint64_t>(std::max<int64_t>(price, 0)), " CR")},
                                     true, nullptr, 1, kLogValueColour, 9));
    // Quests: the main story first, then side slots 0 to 2.
    sectionHeader(Text("QuestHeader"), 0);
    for (int32_t slot = -1; slot <= 2; ++slot) {
        if (slot >= 0) {
            if (!save || !save->_quests) break;
            const auto& active = save->_quests->questsActiveID;
            if (static_cast<size_t>(slot) >= active.size() || active[static_cast<size_t>(slot)] == 4294967295u) continue;
        }
        const auto shown = questRow(slot);
        if (!shown) continue;
        auto row = std::make_shared<QuestItemPlnel>(slot, panelSize());
        std::string header = Text("MainQuestHeader");
        auto difficulty = QuestItemPlnel::Difficulty::Story();
        if (slot >= 0) {
            const int32_t index = save->_quests->FindQuestIndex(save->_quests->questsActiveID[static_cast<size_t>(slot)], LoadedQuests());
            if (index >= 0 && static_cast<size_t>(index) < StoryMod::eQuestsSettings.size() && StoryMod::eQuestsSettings[static_cast<size_t>(index)]) {
                const QuestSettings& qs = *StoryMod::eQuestsSettings[static_cast<size_t>(index)];
                header = qs.QuestName;
                // As the bar offered it: the quest's strongest enemy against the flown ship.
                const Ship* ship = PlayerShip();
                const int32_t cost = ship && ship->type ? ship->type->baseCost : 0;
                difficulty = QuestItemPlnel::Difficulty::Of(
                    QuestDifficulty::GetDifficulty(cost, qs.MaxEnemyShipCost, qs.EnemyAutoLVL));
            } else {
                difficulty = QuestItemPlnel::Difficulty::Normal();
            }
        }
        row->ChangeData(slot < 0 ? 1 : 0, portraitTexture(shown->portrait), shown->title, false, header, shown->text, 48,
                        difficulty);
        questPanels.push_back(row.get());
        addTo(0, row);
    }
    listen(Events::QUEST_SELECTED, [this](Event& e) {
        if (const auto* d = e.dataAs<RowIndexData>()) onQuestSelected(d->index);
    });
    listen(Events::DAILY_TASK_CHANGED, [this](Event&) { onDailyChanged(); });
    listen(Events::DAILYTASK_SELECTED, [this](Event&) { onDailySelected(); });
    listen(Events::EXPEDITION_TASK_CHANGED, [this](Event&) { onExpeditionChanged(); });
    listen(Events::EXPEDITIONTASK_SELECTED, [this](Event&) { onExpeditionSelected(); });
    // Daily task and expedition, only with online tasks on.
    if (GameGlobals::save_settings && GameGlobals::save_settings->_settings4.onlineTasks) {
        auto daily = std::make_shared<DailyTaskItem>(0, panelSize());
        dailyTask = daily.get();
        addTo(0, daily);
        auto expedition = std::make_shared<ExpeditionTaskItem>(0, panelSize());
        expeditionTask = expedition.get();
        addTo(0, expedition);
        // The rows stay empty until the processors announce their tasks.
        TimeServer::GetTime();
    }
    CheckAchievements();
}

void MissionsShipScreen::CheckAchievements() {
    Save* save = GameSave();
    if (!save || !save->_progress || !GameServicesState::CloudAchives) return;
    const ProgressData& p = *save->_progress;
    auto unlock = [](const Achievement* a) {
        if (a && GameServicesState::CloudAchives) GameServicesState::CloudAchives->Unlock(a);
    };
    const bool trade = p.tradeProgress > TraderRanks::Level9._value;
    const bool explore = p.discoveryProgress > ExplorationRanks::Level9._value;
    const bool battle = p.battleProgress > CombatRanks::Level9._value;
    if (trade && explore && battle) unlock(Achievement::AbsolutePrime);
    if (explore) unlock(Achievement::GreatExplorer);
    if (trade) unlock(Achievement::GalacticMerchant);
    if (battle) unlock(Achievement::ExcellentFighter);
    for (const FactionStatus& f : FactionStandings::OfCurrentGame()) {
        if (!(f.faction_reputation > FactionLevel::Level5.reputation)) continue;
        if (f.faction == &FactionType::GreatEmpire) unlock(Achievement::TheEmpireAppreciatesYou);
        else if (f.faction == &FactionType::Independent) unlock(Achievement::CompleteIndependence);
        else if (f.faction == &FactionType::StellarAlliance) unlock(Achievement::PillarOfTheAlliance);
        else if (f.faction == &FactionType::TradeFederation) unlock(Achievement::FederationElite);
    }
}

std::shared_ptr<MissionCard> MissionsShipScreen::cardAt(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= shownCards_.size()) return nullptr;
    return shownCards_[static_cast<size_t>(index)];
}

void MissionsShipScreen::onMissionSelect(int32_t index) {
    selectedMission = index;
    auto card = cardAt(index);
    if (!card) return;
    if (card->Failed()) {
        FailMission(card);
        return;
    }
    if (!card->Complete) {
        PlaySound(EffectsSound::infoSound);
        if (card->Story) return;
        AskPage("MissionStillActive", "MissionStillActiveHeader",
                {"ShowOnMap", "MissionStillActiveAnswerContinue", "MissionStillActiveAnswerDecline"},
                [this](const std::string* chosen) { MissionStillActive_Handler(chosen); });
        return;
    }
    auto station = DBs::GetStation(card->HomeStation);
    const std::string system = station ? station->system : std::string();
    PlaySound(EffectsSound::infoSound);
    std::weak_ptr<FeathersControl> self = weak();
    ShowAlertText(Text("MissionGoToStationCompleted") + card->HomeStation + " (" + Text("SystemText") + " " + system + ")",
                  "MissionGoToStationCompletedHeader", {"ShowOnMap", "MissionCompletedGetAnswer"},
                  [self, this](const std::string* chosen) {
                      if (self.expired() || isDisposed()) return;
                      CompletedMission_Handler(chosen);
                  });
}

void MissionsShipScreen::FailMission(const std::shared_ptr<MissionCard>& card) {
    Save* save = GameSave();
    if (!card || !save || !save->_progress) return;
    PlaySound(EffectsSound::missionFailed);
    save->_progress->AddStationReputation(card->HomeStation, -card->Reputation);
    auto& list = save->_progress->missions;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == card.get()) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    }
    // The galaxy map marks the missions' systems anew.
    engine::Bus::get().dispatchEventWith(Events::MARKET_MAP_FILTER_CHANGE, true);
    // The touched card and its column go with the redraw: redraw once the
    // touch that chose the card has been handled.
    redrawSoon();
    ShowMissionResult(Text("MissionFailed"), -card->Reputation, card->HomeStation, 0, "");
}

void MissionsShipScreen::redrawSoon() {
    auto* app = engine::Application::current();
    if (!app) {
        DrawMissions();
        return;
    }
    std::weak_ptr<FeathersControl> self = weak();
    app->juggler().delayCall([self, this] {
        if (auto keep = self.lock(); keep && !isDisposed()) DrawMissions();
    }, 0);
}

void MissionsShipScreen::MissionStillActive_Handler(const std::string* chosen) {
    if (chosen) {
        if (auto card = cardAt(selectedMission)) {
            if (*chosen == Text("MissionStillActiveAnswerDecline")) FailMission(card);
            else if (*chosen == Text("ShowOnMap")) GoToMissionPoint();
            else PlaySound(EffectsSound::infoSound);
        } else {
            return;
        }
    }
    selectedMission = -1;
}

void MissionsShipScreen::CompletedMission_Handler(const std::string* chosen) {
    if (chosen) {
        if (!cardAt(selectedMission)) return;
        if (*chosen == Text("ShowOnMap")) GoToMissionPoint();
        else PlayButton();
    }
    selectedMission = -1;
}

void MissionsShipScreen::GoToMissionPoint() {
    auto card = cardAt(selectedMission);
    if (!card) return;
    std::shared_ptr<RealStar> star;
    if (PilotLogRules::ShowsTarget(card->Type, card->Complete)) {
        if (card->TargetSystem && !card->TargetSystem->Name.empty()) star = card->TargetSystem;
    } else {
        auto home = card->HomeSystem();
        if (home && !home->Name.empty()) star = home;
    }
    if (!star) return;
    if (GalaxyMap::_instance) GalaxyMap::_instance->MoveToPoint(star->x_pixel, star->y_pixel);
    Notice(ButtonNames::BUTTON_SCREEN_GALAXY_MAP);
    PlaySound(EffectsSound::map_open);
    closeShipMenu();
}

void MissionsShipScreen::ShowMissionResult(const std::string& title, double reputation, const std::string& station,
                                           int32_t credits, const std::string& materials) {
    if (!PopUpManager::root()) return;
    auto group = std::make_shared<MissionRewardGroup>(title, reputation, station, credits, materials);
    group->setToast(Toast::showContent(group, 0, &MissionsShipScreen::toastSkin));
}

void MissionsShipScreen::onQuestSelected(int32_t slot) {
    selectedQuestLocalIndex = slot;
    Save* save = GameSave();
    if (slot < 0 || !save || !save->_quests || static_cast<size_t>(slot) >= save->_quests->questsActiveID.size()) return;
    const uint32_t id = save->_quests->questsActiveID[static_cast<size_t>(slot)];
    if (id == 4294967295u) return;
    selectedQuestID = static_cast<int32_t>(id);
    selectedQuestIndex = save->_quests->FindQuestIndex(id, LoadedQuests());
    if (selectedQuestIndex < 0 || static_cast<size_t>(selectedQuestIndex) >= StoryMod::eQuestsSettings.size() ||
        !StoryMod::eQuestsSettings[static_cast<size_t>(selectedQuestIndex)])
        return;
    const std::string name = StoryMod::eQuestsSettings[static_cast<size_t>(selectedQuestIndex)]->QuestName;
    std::weak_ptr<FeathersControl> self = weak();
    ShowAlertText(Text("QuestCancelText") + " [" + name + "] ?", "QuestCancelHeader", {"QuestCancelYes", "QuestCancelNo"},
                  [self, this](const std::string* chosen) {
                      if (self.expired() || isDisposed()) return;
                      QuestCancel_Handler(chosen);
                  });
    PlaySound(EffectsSound::infoSound);
}

void MissionsShipScreen::QuestCancel_Handler(const std::string* chosen) {
    if (!chosen || *chosen != Text("QuestCancelYes")) return;
    if (selectedQuestLocalIndex < 0 || selectedQuestLocalIndex > 2) return;
    Save* save = GameSave();
    if (save && save->_quests) {
        save->_quests->DeleteQuestSave(static_cast<uint32_t>(selectedQuestID), selectedQuestLocalIndex);
        save->_quests->questsActiveID[static_cast<size_t>(selectedQuestLocalIndex)] = 4294967295u;
        stopSideStory(selectedQuestLocalIndex);
        DrawMissions();
    }
    PlaySound(EffectsSound::error);
}

void MissionsShipScreen::onDailyChanged() {
    if (!dailyTask) return;
    const auto task = DailyTaskProcessor::CurrentTask;
    if (!task) {
        dailyTask->ChangeData(characterTexture(CharacterType::DailyTask), "", false, 48, nullptr);
        return;
    }
    DailyTaskRowData row;
    row.rewardTaked = task->rewardTaked;
    row.rewardCR = task->rewardCR;
    row.isCompleted = task->isCompleted();
    row.TaskDescription = task->TaskDescription();
    row.TaskDone = task->TaskDone();
    row.timeLeft = task->timeLeft();
    row.rewardMaterialsStr = task->rewardMaterialsStr();
    dailyTask->ChangeData(characterTexture(CharacterType::DailyTask), "", false, 48, &row);
}

void MissionsShipScreen::onDailySelected() {
    const auto task = DailyTaskProcessor::CurrentTask;
    if (!task) return;
    Save* save = GameSave();
    if (task->isCompleted() && task->rewardTaked == 0 && save && save->_extra && save->_cargo) {
        task->rewardTaked = 1;
        save->_extra->dailyTaskData = DailyTask::PackTask(*task);
        save->_cargo->AddBalance(task->rewardCR);
        const auto missed = PilotLogRules::AddRewardMaterials(*save->_extra, task->rewardMaterials, 3);
        std::string materials = task->rewardMaterialsStr();
        if (!missed.empty()) {
            std::string names;
            for (const CraftMaterial* m : missed) names += (names.empty() ? "" : ", ") + m->Name();
            materials += "\n" + Text("MaterialStoreFull") + ": " + names;
        }
        ShowMissionResult(Text("DailyTaskReward"), 0, "", engine::toInt32(static_cast<double>(task->rewardCR)), materials);
        PlaySound(EffectsSound::missionReward);
    }
    onDailyChanged();
}

void MissionsShipScreen::onExpeditionChanged() {
    if (!expeditionTask) return;
    const auto set = ExpeditionProcessor::CurrentExpeditions;
    if (!set) {
        expeditionTask->ChangeData(characterTexture(CharacterType::Expedition), "", false, 48, nullptr);
        return;
    }
    ExpeditionRowData row;
    row.rewardTaked = set->rewardTaked;
    row.isCompleted = set->isCompleted();
    const UtcDate now = UtcDate::Now();
    for (const auto& t : set->CurrentExpeditions)
        if (t) row.CurrentExpeditions.push_back({t->TaskDone(), t->timeLeft(now)});
    expeditionTask->ChangeData(characterTexture(CharacterType::Expedition), "", false, 48, &row);
}

void MissionsShipScreen::onExpeditionSelected() {
    const auto set = ExpeditionProcessor::CurrentExpeditions;
    if (!set) return;
    Save* save = GameSave();
    if (set->isCompleted() && !set->rewardTaked && save && save->_extra2 && save->_cargo) {
        set->rewardTaked = true;
        save->_extra2->expeditionsData = ExpeditionTask::PackTasks(*set);
        if (!PilotLogRules::ExpeditionPaid(save->_extra2->expeditionSave, set->seed)) {
            save->_cargo->AddBalance(10000000);
            if (save->_modulesStorage && ExperimentalModule2::ModuleE) {
                save->_modulesStorage->Station.push_back("Frontier Lab");
                save->_modulesStorage->Modules.push_back(Module::setModule(ExperimentalModule2::ModuleE));
            }
            save->_extra2->expeditionSave += PilotLogRules::ExpeditionKey(set->seed);
            ShowMissionResult(Text("ExpeditionRewardHeader"), 0, "", 10000000, Text("ExpeditionReward"));
        }
        PlaySound(EffectsSound::missionReward);
    }
    onExpeditionChanged();
}

void MissionsShipScreen::dispose() {
    if (isDisposed()) return;
    for (MissionCardPanel* card : cards)
        if (card) card->Destroy();
    cards.clear();
    shownCards_.clear();
    for (QuestItemPlnel* row : questPanels)
        if (row) row->Destroy();
    questPanels.clear();
    if (dailyTask) dailyTask->Destroy();
    if (expeditionTask) expeditionTask->Destroy();
    dailyTask = nullptr;
    expeditionTask = nullptr;
    releaseBuilt();
    if (columnLayout) columnLayout->Destroy();
    columnLayout = nullptr;
    ShipMenuPage::dispose();
}
