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
    // The toast this dialog is shown in (the page that opens it hands it over).
    void setToast(engine::Toast* t);
    engine::Toast* toast() const;

    engine::PickerList* comboStationTypes = nullptr;

    void cancelButton_triggeredHandler(engine::Event& e) override;
    void addButton_triggeredHandler(engine::Event& e) override;
    void dispose() override;

private:
    std::weak_ptr<engine::FeathersControl> toast_;
};
