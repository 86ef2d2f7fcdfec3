#pragma once
// The station's mission board: the player's accepted missions that concern
// this station (handed in, abandoned or failed here) above the station's
// offers (accepted here after the limits are tested), with the station's
// faction, the hold's fill and the player's standing at the station. The
// HUD sends the offers with SET_MISSIONS; every change rebuilds the board.
// Accepting and handing in save the game to the next autosave slot.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/screens/PortScreen.h"

namespace engine {
class DisplayObject;
class IExternalizable;
class ProgressBar;
}
class ColumnsLayout;
class MissionCard;
class MissionCardPanel;
class ReputationBar;
class Save;
class Achievement;

class MissionsScreen : public PortScreen {
public:
    using Cards = std::vector<std::shared_ptr<MissionCard>>;
    // Keeps the offers that SET_MISSIONS brings, also when they come before
    // the board pushed for them has built itself (installed with the port pages).
    static void KeepOffers();

    MissionsScreen();
    ~MissionsScreen() override;

    int32_t selectedMission = -1;
    Cards missions;         // the offers, shared with the sender
    Cards missionsActive;   // accepted missions shown, in display order
    std::vector<MissionCardPanel*> cardsActive;
    std::vector<MissionCardPanel*> cardsNew;
    std::vector<std::shared_ptr<MissionCard>> offersShown;  // the offer of each card of cardsNew
    ColumnsLayout* columnLayoutActive = nullptr;
    ColumnsLayout* columnLayoutAvailable = nullptr;
    ReputationBar* RepBar = nullptr;
    engine::ProgressBar* CargoBar = nullptr;
    // The morality message shown in place of the offers (empty: offers shown).
    std::string moralityMessage;

    void onSetMissions(const Cards& offers);
    void ClearCards();
    void GoToMissionPoint();
    void backButton_triggeredHandler();
    // A card's tap (index in cardsNew or cardsActive).
    void onMissionSelect(int32_t index, bool isActive, bool forceCompleted);
    void acceptMission_Handler(const std::string* label);
    void MissionStillActive_Handler(const std::string* label);
    void MissionNotEnoughReqs_Handler();
    void ShowMissionResult(const std::string& text, double reputation, const std::string& station, int32_t credits);

    // The board station: the first offer's home station, else the docked
    // station the HUD handed the port host (PortHandOver::missionsStation).
    std::string BoardStation() const;

    // --- the rules, without the page ---
    static Cards Accepted(const Save& save);
    // What the player is paid on handing in (negative: pays), saturating.
    static int32_t Payout(const MissionCard& card, double fleetShare);
    // The accept question: the mission's title, and the escorts' share where
    // one is taken from the reward (escorts along, a mission that pays).
    static std::string AcceptQuestion(const MissionCard& offer, const std::string& header, double fleetShare);
    // The hand-in note's text: what the escorts took of the reward, when they took any.
    static std::string CompletedText(const MissionCard& card, int32_t payout);
    enum class Refusal { None, TooMany, SecondTourist, NotEnough };
    // Why an offer cannot be taken now; `roomShort`/`moneyShort` and the
    // goods' market value are filled for deliveries.
    static Refusal AcceptRefusal(const MissionCard& offer, const Cards& accepted, int32_t freeRoom, uint32_t balance,
                                 bool& roomShort, bool& moneyShort, double& value);
    static std::string NotEnoughMessage(bool roomShort, bool moneyShort, int32_t count, double value);
    // The achievements a hand-in unlocks.
    static std::vector<const Achievement*> HandInAchievements(const MissionCard& card);
    // Hands the mission in on the save: credits, goods, progress, reputation;
    // returns the payout. The caller removes the card, saves and reports.
    static int32_t HandIn(Save& save, const MissionCard& card, double fleetShare);
    // Takes an offer: the clone with its home station, the delivery's goods
    // and charge, its clock started; appended to the accepted missions.
    static std::shared_ptr<MissionCard> Accept(Save& save, const MissionCard& offer, const std::string& board);
    // The morality refusal of a station (empty when offers may be shown).
    static std::string MoralityMessage(const std::string& station, int32_t karma);
    // Drops a card from the accepted missions.
    static void RemoveAccepted(Save& save, const MissionCard* card);

    void dispose() override;

protected:
    void buildPage() override;

private:
    void showActive(const std::shared_ptr<MissionCard>& card, int32_t& counter);
    void askText(const std::string& message, const std::string& titleKey, const std::vector<std::string>& buttons,
                 std::function<void(const std::string*)> handler);
    // The card is held by value: the hand-in rebuilds the list it was tapped in
    // (a story card has no other owner once it leaves the save).
    void handInActive(std::shared_ptr<MissionCard> card, bool forceCompleted);
};
