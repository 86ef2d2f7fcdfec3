#pragma once
// The station's bar: four drinks that cost credits and raise drunkenness, a
// talk panel that shows a default line, then one side-quest offer per visit
// or rumours, and up to three mercenary pilots drawn from the station's seed.
// The bar music plays while the page is open, with the ordinary music at a
// third of its volume; both are undone however the page is left.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/elements/QuestItemPlnel.h"
#include "ui/screens/PortScreen.h"

namespace engine {
class Button;
class Texture;
}
class BarRumor;
class CargoData;
class ColumnsLayout;
class DrunkBar;
class ExtraData;
class Fleet;
class MercenaryPlanel;
class QuestSettings;
class QuestsSave;
class Save;

class BarScreen : public PortScreen {
public:
    BarScreen();
    ~BarScreen() override;

    // Where the bar is (the HUD's hand-over): name, seed, galaxy place.
    static std::string stationName();
    static int32_t stationID();
    static int32_t x_space();
    static int32_t y_space();

    // The drinks: name keys, prices, drunkenness points and strengths.
    static const std::vector<std::string>& DrinkKeys();
    static const std::vector<int32_t> drinksCost, drinksValue, drinksValueStrength;

    std::vector<std::string> drinks;
    int32_t prev_drink_index = -1;
    int32_t questIndexShowed = -1;
    bool job_showed = false;
    int32_t selectedFleetIndex = -1;
    double savedMusicVolume = 1;
    std::vector<engine::Button*> buttons;
    std::vector<MercenaryPlanel*> panels;
    std::vector<std::shared_ptr<Fleet>> fleet;
    QuestItemPlnel* QuestPanel = nullptr;
    DrunkBar* drunkBar = nullptr;
    ColumnsLayout* columns = nullptr;

    void DrinkButton_triggeredHandler(int32_t index);
    void UpdateBarText();
    void onQuestSelected();
    void acceptMission_Handler(const std::string* label);
    void onMercenarySelected(int32_t index);
    void acceptMerc_Handler(const std::string* label);
    void backButton_triggeredHandler();

    // --- the rules, without the page ---
    // Points drink i adds after drink `prev` (-1: none): its value, plus the
    // difference of strengths when it is the stronger one.
    static int32_t DrinkPoints(int32_t i, int32_t prev);
    // Serves drink i when its price is below the balance; `prev` becomes i
    // either way. Drunkenness stays within 0..100.
    static bool ServeDrink(CargoData& cargo, ExtraData& extra, int32_t i, int32_t& prev);
    // The quests the bar may offer, as indices into `list`.
    static std::vector<int32_t> QuestOffers(const std::vector<std::shared_ptr<QuestSettings>>& list,
                                            const QuestsSave& quests, const std::string& lang,
                                            const std::string& station, int32_t x, int32_t y, bool ownRepaired);
    // The quests this bar offers the save now, in the player's language `lang`
    // (QuestOffers at this station and place).
    static std::vector<int32_t> QuestOffersHere(const Save& save, const std::string& lang);
    // The rumours in the player's language, as indices.
    static std::vector<int32_t> RumourCandidates(const std::vector<BarRumor>& rumours, const std::string& lang);
    // What the talk may show after a drink at this bar: the quests it may
    // offer, then the rumours in the player's language.
    static std::vector<QuestItemPlnel::Talk> TalksToCome();
    // The pilots for hire: the generator seeded from the movement seed and the
    // station; every pilot drawn, those already flying (by name) left out.
    static std::vector<std::shared_ptr<Fleet>> MercenaryOffers(uint32_t movementSeed, int32_t stationID,
                                                              const std::vector<std::string>& flyingNames);
    // The text key of the first admission test a pilot fails (empty: allowed).
    static std::string MercenaryRefusal(const Fleet& pilot, const std::vector<std::shared_ptr<Fleet>>& current,
                                        double battleProgress);
    // The first free quest slot, -1 when all three are taken.
    static int32_t FreeQuestSlot(const QuestsSave& quests);
    static std::string PlayerLang();

    void dispose() override;

protected:
    void buildPage() override;

private:
    void stopMusic();
    bool musicOn_ = false;
    std::shared_ptr<engine::LayoutGroup> drinkRow(int32_t i);
};
