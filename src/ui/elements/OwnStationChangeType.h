#pragma once
// Changes the own station's type (0..5) for 10,000,000 credits; refused when
// the player has no more than that.
#include <cstdint>
#include <memory>

#include "ui/elements/OwnStationDialog.h"

class OwnStationChangeType : public OwnStationDialog {
public:
    static constexpr uint32_t changePrice = 10000000;

    OwnStationChangeType();
    ~OwnStationChangeType() override;

    static bool isOpened;
    static void setToast(engine::Toast* t);
    static engine::Toast* toast();

    engine::PickerList* comboStationTypes = nullptr;

    void cancelButton_triggeredHandler(engine::Event& e) override;
    void addButton_triggeredHandler(engine::Event& e) override;
    void dispose() override;

private:
    static std::weak_ptr<engine::FeathersControl> toast_;
};
