#pragma once
// Settling up on docking: pays the fine the current star system has laid on
// the player and pays out the bounty vouchers held for pirates killed there,
// with the combat rank's bonus, less the escort fleet's share. Opened by the
// HUD when a station is selected with a fine or vouchers due.
#include <cstdint>
#include <string>

#include "ui/screens/PortScreen.h"

namespace engine {
class Button;
class Label;
}
class CargoData;
class ColumnsLayout;
class ProgressData;

class FinesBountiesPort : public PortScreen {
public:
    FinesBountiesPort();
    ~FinesBountiesPort() override;

    engine::Button* PayFineBTN = nullptr;
    engine::Button* GetBountyClaimsBTN = nullptr;
    engine::Label *FinesLabel = nullptr, *BountyLabel = nullptr, *BalanceLabel = nullptr;
    ColumnsLayout* columnLayout = nullptr;

    // Refreshes the three values; returns the current system's fine.
    int32_t UpdateValues();
    void PayFineBTN_triggeredHandler();
    void GetBountyClaimsBTN_triggeredHandler();
    void backButton_triggeredHandler();

    // --- the payments, without the page ---
    // The credits vouchers are worth: total x (1 - escort share) x (1 + rank
    // bonus), truncated; a worth past the largest credit figure is that
    // figure (it never wraps round to nothing).
    static int32_t BountyReward(int32_t total, double fleetShare, double rankBonus);
    // Pays the system's fine when the balance is greater than it; false when refused.
    static bool PayFine(CargoData& cargo, ProgressData& progress, const std::string& system);
    // Hands in the system's vouchers; returns the credits paid. Vouchers
    // worth less than a credit once shared and ranked are handed in all the
    // same, for nothing.
    static int32_t ClaimBounties(CargoData& cargo, ProgressData& progress, const std::string& system,
                                 double fleetShare);
    // The system the player is in now.
    static std::string CurrentSystem();

    void dispose() override;

protected:
    void buildPage() override;
};
