#pragma once
// One kind of goods stored in the own station: a check box (sold by the
// station's traders or not), the name, the amount and the price. A tap on the
// check box sends OWNSTATION_CARGO_CHECK, a tap elsewhere OWNSTATION_CARGO_SELECT,
// both with the row's index (int).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ui/elements/ListRow.h"

namespace engine {
class Event;
class Image;
class Label;
}

class OwnStationCargo : public ListRow {
public:
    static constexpr uint32_t blueColor = 0xFF9FEBFFu;
    static constexpr uint32_t greyColor = 0xFFAAAAAAu;

    OwnStationCargo();
    ~OwnStationCargo() override;

    bool isOnSaved = false;
    bool CountSaved = false;
    engine::LayoutGroup* checkLayout = nullptr;
    engine::Image* isOnCheckbox = nullptr;
    engine::Label* CargoName = nullptr;
    engine::Label* Count = nullptr;
    engine::Label* Price = nullptr;
    std::vector<engine::Label*> labels;

    void Update(int32_t index, bool isOn, const std::string& name, const std::string& count, const std::string& price);
    void onCheckTouch(engine::Event& e);

protected:
    void OnRowTap() override;
    void ClearFields() override;

private:
    void dropCheckbox();
    std::optional<Coords> checkBeginTouch_;
};
